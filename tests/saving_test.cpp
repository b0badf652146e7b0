// Saving record.dat, data/record.txt, the notebook's kotowaza.txt and the
// choices' settei.txt with the player's own permissions: what the player has
// locked stays locked, modes and owners stay, links stay links, and a full
// disk loses nothing. Appending to the answer log likewise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "as_player.h"
#include "core/background_file_writer.h"
#include "core/errors.h"
#include "core/file_io.h"
#include "core/player_choices.h"
#include "core/proverb_notebook.h"
#include "core/saved_game.h"
#include "media/music_path_file.h"
#include "test_dir.h"

namespace kotoba {
namespace {

namespace fs = std::filesystem;

const std::string kOldBytes = "the player's old bytes";

struct Writer {
    const char* file;  // under the game folder
    std::function<void(const std::string&)> write;
    std::string bytes;  // what the file holds after the write
};

const Writer& SavedGameWriter()
{
    static const Writer writer{
        "record.dat", [](const std::string& path) { WriteSavedGameFile(path, {1234, 2500, 17, 1, -1}); },
        std::string("\xD2\x04\x00\x00\xC4\x09\x00\x00\x11\x00\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 20)};
    return writer;
}

const Writer& MusicPathWriter()
{
    static const Writer writer{"data/record.txt",
                               [](const std::string& path) { WriteMusicPathFile(path, "/曲/新しい.mid"); },
                               "/曲/新しい.mid\r\n"};
    return writer;
}

// The notebook is saved on the writer's thread, as the game saves it.
const Writer& NotebookWriter()
{
    static const Writer writer{"kotowaza.txt",
                               [](const std::string& path) {
                                   ProverbNotebook notebook = ProverbNotebook::Parse("");
                                   notebook.Count("たまにきず", false, "2026-12-15");
                                   std::exception_ptr error;
                                   {
                                       BackgroundFileWriter saver(
                                           [&](const std::string&, std::exception_ptr failure) { error = failure; });
                                       saver.Write(path, notebook.Serialize());
                                   }
                                   if (error)
                                       std::rethrow_exception(error);
                               },
                               "たまにきず\t0\t1\t2026-12-15\n"};
    return writer;
}

const Writer& ChoicesWriter()
{
    static const Writer writer{"settei.txt",
                               [](const std::string& path) {
                                   PlayerChoices choices;
                                   choices.SetOwnQuestionsFirst(true);
                                   WriteChoicesFile(path, choices);
                               },
                               "own_questions_first=yes\n"};
    return writer;
}

const Writer* const kWriters[] = {&SavedGameWriter(), &MusicPathWriter(), &NotebookWriter(), &ChoicesWriter()};

// A game folder with its data folder, both the player's.
struct GameFolder {
    TestDir dir;
    GameFolder()
    {
        fs::create_directories(dir.file("data"));
        GiveToPlayer(dir.dir());
        GiveToPlayer(dir.file("data"));
    }
    // Every path under the folder, links not followed: a temporary file
    // left behind, or a file made in the wrong place, shows up here.
    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir.dir()))
            names.insert(entry.path().string().substr(dir.dir().size()));
        return names;
    }
    // A file of the player's with old bytes and `mode`.
    void PlantFile(const std::string& name, mode_t mode) const
    {
        dir.write(name, kOldBytes);
        GiveToPlayer(dir.file(name));
        ::chmod(dir.file(name).c_str(), mode);
    }
    void PlantFolder(const std::string& name) const
    {
        fs::create_directories(dir.file(name));
        GiveToPlayer(dir.file(name));
    }
    void Link(const std::string& name, const std::string& to) const
    {
        fs::create_symlink(to, dir.file(name));
        GiveToPlayer(dir.file(name));
    }
};

std::string Octal(mode_t mode)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

// The permission bits, as ls would show them in octal.
std::string ModeOf(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "no file";
    return Octal(info.st_mode & 07777);
}

std::string ParentOf(const std::string& relative)
{
    const std::string parent = fs::path(relative).parent_path().string();
    return parent.empty() ? "" : parent + "/";
}

TEST(SavingAsThePlayer, FollowsTheFilesPermissions)
{
    struct Case {
        const char* what;
        bool exists;
        mode_t fileMode;
        mode_t folderMode;
        mode_t umask;
        bool saves;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"a read-only file in a writable folder", true, 0444, 0755, 022, false, 0444},
        {"a writable file in a read-only folder", true, 0644, 0555, 022, true, 0644},
        {"a private file", true, 0600, 0755, 022, true, 0600},
        {"a file its group may read", true, 0640, 0755, 022, true, 0640},
        {"a file its group may write, under a strict umask", true, 0664, 0755, 077, true, 0664},
        {"a new file under umask 022", false, 0, 0755, 022, true, 0644},
        {"a new file under umask 027", false, 0, 0755, 027, true, 0640},
        {"a new file under umask 002", false, 0, 0755, 002, true, 0664},
        {"a new file in a read-only folder", false, 0, 0555, 022, false, 0},
    };
    for (const Writer* writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer->file) + ": " + c.what);
            GameFolder game;
            const std::string path = game.dir.file(writer->file);
            const std::string folder = game.dir.file(ParentOf(writer->file));
            if (c.exists)
                game.PlantFile(writer->file, c.fileMode);
            ::chmod(folder.c_str(), c.folderMode);
            const auto before = game.Listing();

            const PlayerOutcome outcome = RunAsPlayer(c.umask, [&] { writer->write(path); });
            ::chmod(folder.c_str(), 0755);

            ASSERT_EQ(outcome.problem, "");
            EXPECT_EQ(outcome.done, c.saves) << outcome.error;
            auto expectedListing = before;
            if (c.saves) {
                EXPECT_EQ(game.dir.read(writer->file), writer->bytes);
                expectedListing.insert(writer->file);
            } else {
                EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
                if (c.exists) {
                    EXPECT_EQ(game.dir.read(writer->file), kOldBytes);
                }
            }
            if (c.exists || c.saves) {
                EXPECT_EQ(ModeOf(path), Octal(c.modeAfter));
            }
            EXPECT_EQ(game.Listing(), expectedListing);
        }
    }
}

TEST(SavingAsThePlayer, WritesThroughLinksAndKeepsThem)
{
    // Paths below are relative to the folder of the file the game writes.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // the file's own link first
        std::string target;  // empty: the file itself
        mode_t targetMode;   // 0: no such file before the save
        bool lockedFolder;   // the target's folder may not be written
        bool saves;
        mode_t modeAfter;
        std::string secondName;  // a hard link to the target, when not empty
    };
    const Case cases[] = {
        {"a relative link", {{"", "saves/real"}}, "saves/real", 0640, false, true, 0640, ""},
        {"an absolute link", {{"", "/"}}, "saves/real", 0600, false, true, 0600, ""},
        {"a chain whose second link is relative to its own folder",
         {{"", "saves/next"}, {"saves/next", "../other/real"}},
         "other/real",
         0644,
         false,
         true,
         0644,
         ""},
        {"a link to a file not made yet", {{"", "saves/real"}}, "saves/real", 0, false, true, 0644, ""},
        {"a link into a folder that may not be written", {{"", "saves/real"}}, "saves/real", 0660, true, true, 0660, ""},
        {"a link to a read-only file", {{"", "saves/real"}}, "saves/real", 0444, false, false, 0444, ""},
        {"a file with a second name", {}, "", 0640, false, true, 0640, "other/second"},
        {"a link to a file with a second name", {{"", "saves/real"}}, "saves/real", 0600, false, true, 0600, "second"},
    };
    for (const Writer* writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer->file) + ": " + c.what);
            GameFolder game;
            const std::string base = ParentOf(writer->file);
            const std::string path = game.dir.file(writer->file);
            const std::string targetName = c.target.empty() ? std::string(writer->file) : base + c.target;
            const std::string target = game.dir.file(targetName);
            game.PlantFolder(base + "saves");
            game.PlantFolder(base + "other");
            if (c.targetMode != 0)
                game.PlantFile(targetName, c.targetMode);
            if (!c.secondName.empty())
                fs::create_hard_link(target, game.dir.file(base + c.secondName));
            std::vector<std::pair<std::string, std::string>> links;
            for (const auto& [from, to] : c.links) {
                // "/" stands for the target's absolute path.
                links.emplace_back(from.empty() ? writer->file : base + from, to == "/" ? target : to);
                game.Link(links.back().first, links.back().second);
            }
            const std::string targetFolder = fs::path(target).parent_path().string();
            if (c.lockedFolder)
                ::chmod(targetFolder.c_str(), 0555);
            const auto before = game.Listing();

            const PlayerOutcome outcome = RunAsPlayer(022, [&] { writer->write(path); });
            ::chmod(targetFolder.c_str(), 0755);

            ASSERT_EQ(outcome.problem, "");
            EXPECT_EQ(outcome.done, c.saves) << outcome.error;
            for (const auto& [from, to] : links) {
                if (fs::is_symlink(game.dir.file(from)))
                    EXPECT_EQ(fs::read_symlink(game.dir.file(from)).string(), to);
                else
                    ADD_FAILURE() << from << " is no longer a link";
            }
            auto expectedListing = before;
            if (c.saves) {
                EXPECT_EQ(game.dir.read(targetName), writer->bytes);
                expectedListing.insert(targetName);
            } else {
                EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
                EXPECT_EQ(game.dir.read(targetName), kOldBytes);
            }
            if (!c.secondName.empty()) {
                // Still one file under both names.
                EXPECT_EQ(game.dir.read(base + c.secondName), writer->bytes);
                EXPECT_TRUE(fs::equivalent(target, game.dir.file(base + c.secondName)));
                EXPECT_EQ(fs::hard_link_count(target), 2u);
            }
            EXPECT_EQ(ModeOf(target), Octal(c.modeAfter));
            EXPECT_EQ(game.Listing(), expectedListing);
        }
    }
}

TEST(SavingAsThePlayer, AFileThatCannotGrowKeepsItsOldBytes)
{
    // A limit on the size of the files the player may write stands in for a
    // full disk: the new bytes do not fit, the old ones are all still there.
    constexpr rlim_t kRoom = 10;
    const std::string oldBytes = "old";
    struct Case {
        const char* what;
        bool secondName;    // a hard link: written in place
        bool lockedFolder;  // no temporary file beside it: written in place
    };
    const Case cases[] = {
        {"a file replaced through a temporary one", false, false},
        {"a file with a second name", true, false},
        {"a file in a folder that may not be written", false, true},
    };
    for (const Writer* writer : kWriters) {
        ASSERT_GT(writer->bytes.size(), kRoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer->file) + ": " + c.what);
            GameFolder game;
            const std::string path = game.dir.file(writer->file);
            const std::string folder = game.dir.file(ParentOf(writer->file));
            game.dir.write(writer->file, oldBytes);
            GiveToPlayer(path);
            if (c.secondName)
                fs::create_hard_link(path, game.dir.file("second"));
            if (c.lockedFolder)
                ::chmod(folder.c_str(), 0555);
            const auto before = game.Listing();

            const PlayerOutcome outcome = RunAsPlayer(022, [&] {
                ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
                const rlimit room{kRoom, kRoom};
                if (::setrlimit(RLIMIT_FSIZE, &room) != 0)
                    throw std::runtime_error("no file size limit");
                writer->write(path);
            });
            ::chmod(folder.c_str(), 0755);

            ASSERT_EQ(outcome.problem, "");
            EXPECT_FALSE(outcome.done);
            EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
            EXPECT_EQ(game.dir.read(writer->file), oldBytes);
            EXPECT_EQ(game.Listing(), before);
        }
    }
}

TEST(SavingAsThePlayer, AFileKeepsItsOwner)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    for (const Writer* writer : kWriters) {
        SCOPED_TRACE(writer->file);
        GameFolder game;
        const std::string path = game.dir.file(writer->file);
        struct stat info {};

        // Root saving into the player's game leaves the file the player's.
        game.PlantFile(writer->file, 0640);
        writer->write(path);
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kPlayerUid);
        EXPECT_EQ(info.st_gid, kPlayerGid);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(game.dir.read(writer->file), writer->bytes);

        // A file root shares with the player's group stays root's when the
        // player saves: it cannot be handed over, so it is written in place.
        game.dir.write(writer->file, kOldBytes);
        ASSERT_EQ(::chown(path.c_str(), 0, kPlayerGid), 0);
        ::chmod(path.c_str(), 0660);
        const auto before = game.Listing();
        const PlayerOutcome outcome = RunAsPlayer(022, [&] { writer->write(path); });
        ASSERT_EQ(outcome.problem, "");
        EXPECT_TRUE(outcome.done) << outcome.error;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_gid, kPlayerGid);
        EXPECT_EQ(info.st_mode & 07777, 0660u);
        EXPECT_EQ(game.dir.read(writer->file), writer->bytes);
        EXPECT_EQ(game.Listing(), before);
    }
}

TEST(SavingAsThePlayer, ALinkToAPipeIsWrittenNotReplaced)
{
    // The same holds for a link to /dev/null, which a player may use to keep
    // nothing; a pipe shows what was written.
    for (const Writer* writer : kWriters) {
        SCOPED_TRACE(writer->file);
        GameFolder game;
        const std::string pipe = game.dir.file("pipe");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        fs::create_symlink(pipe, game.dir.file(writer->file));
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);

        writer->write(game.dir.file(writer->file));

        std::string got(256, '\0');
        const ssize_t length = ::read(reader, got.data(), got.size());
        ::close(reader);
        got.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        EXPECT_EQ(got, writer->bytes);
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
        EXPECT_TRUE(fs::is_symlink(game.dir.file(writer->file)));
    }
}

TEST(SavingAsThePlayer, ALoopOfLinksFailsNamingTheFile)
{
    for (const Writer* writer : kWriters) {
        SCOPED_TRACE(writer->file);
        GameFolder game;
        const std::string base = ParentOf(writer->file);
        game.Link(base + "other", fs::path(writer->file).filename().string());
        game.Link(writer->file, "other");
        const auto before = game.Listing();
        try {
            writer->write(game.dir.file(writer->file));
            ADD_FAILURE() << "the write did not fail";
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + game.dir.file(writer->file) + "\""), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(fs::is_symlink(game.dir.file(writer->file)));
        EXPECT_EQ(game.Listing(), before);
    }
}

TEST(SavingAsThePlayer, SaysWhyInJapanese)
{
    struct Case {
        const char* what;
        std::function<void(const GameFolder&, const std::string& file)> plant;
        std::string reason;  // the second line of the message
    };
    const Case cases[] = {
        {"a read-only file", [](const GameFolder& game, const std::string& file) { game.PlantFile(file, 0444); },
         "アクセスが拒否されました。"},
        {"a folder in the file's place",
         [](const GameFolder& game, const std::string& file) { game.PlantFolder(file); }, "フォルダです。"},
        {"a loop of links",
         [](const GameFolder& game, const std::string& file) {
             game.Link(ParentOf(file) + "other", fs::path(file).filename().string());
             game.Link(file, "other");
         },
         "シンボリックリンクがループしています。"},
        {"a link to a name longer than the system allows",
         [](const GameFolder& game, const std::string& file) { game.Link(file, std::string(300, 'x')); },
         "ファイルの名前が長すぎます。"},
        {"a link to a pipe nobody reads",
         [](const GameFolder& game, const std::string& file) {
             ASSERT_EQ(::mkfifo(game.dir.file("pipe").c_str(), 0600), 0);
             GiveToPlayer(game.dir.file("pipe"));
             game.Link(file, game.dir.file("pipe"));
         },
         "ファイルの先のパイプや装置が使えない状態です。"},
        {"a link into a folder that is not there",
         [](const GameFolder& game, const std::string& file) { game.Link(file, "nowhere/real"); },
         "ファイルまたはフォルダが見つかりません。"},
        {"a link through a file as if it were a folder",
         [](const GameFolder& game, const std::string& file) {
             game.PlantFile(ParentOf(file) + "plain", 0644);
             game.Link(file, "plain/real");
         },
         "途中にフォルダでないものがあります。"},
    };
    for (const Writer* writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer->file) + ": " + c.what);
            GameFolder game;
            c.plant(game, writer->file);
            const PlayerOutcome outcome = RunAsPlayer(022, [&] { writer->write(game.dir.file(writer->file)); });
            ASSERT_EQ(outcome.problem, "");
            ASSERT_FALSE(outcome.done);
            const auto lineEnd = outcome.error.find('\n');
            ASSERT_NE(lineEnd, std::string::npos) << outcome.error;
            EXPECT_NE(outcome.error.find("\"" + game.dir.file(writer->file) + "\""), std::string::npos) << outcome.error;
            EXPECT_EQ(outcome.error.substr(lineEnd + 1), c.reason);
        }
    }
}

// What the line below the file's name says for each failure: every error a
// player's folder can give has words of the game's own, which no other error
// shares unless it means the same to the player; any other error keeps the
// system's words inside the game's sentence.
TEST(SavingAsThePlayer, EveryFailureOfAPlayersFolderHasWordsOfItsOwn)
{
    const std::vector<std::vector<int>> sameToThePlayer = {
        {EACCES, EPERM}, {ENOSPC}, {EDQUOT}, {EROFS}, {ENOENT}, {EISDIR}, {ENOTDIR},
        {ELOOP}, {ENAMETOOLONG}, {ENXIO, ENODEV}, {EAGAIN}, {EIO}, {EFBIG, EOVERFLOW},
        {EBUSY, ETXTBSY}, {EMFILE, ENFILE}, {ENOMEM}, {EEXIST}, {EMLINK}, {ESTALE}, {EINVAL},
    };
    std::set<std::string> said;
    for (const std::vector<int>& errors : sameToThePlayer) {
        const Phrase reason = FailureReason(errors.front());
        SCOPED_TRACE(strerrordesc_np(errors.front()));
        ASSERT_NE(reason.text.source, nullptr);
        EXPECT_EQ(reason.systemError, 0);
        EXPECT_TRUE(said.insert(reason.text.source).second) << reason.text.source << " also says another failure";
        for (int error : errors)
            EXPECT_STREQ(FailureReason(error).text.source, reason.text.source) << strerrordesc_np(error);
    }
    const Phrase other = FailureReason(ENOTEMPTY);
    EXPECT_EQ(other.systemError, ENOTEMPTY);
    EXPECT_EQ(InJapanese(other), "システムのエラーです (" + std::string(std::strerror(ENOTEMPTY)) + ")。");
}

TEST(SavingAsThePlayer, AFullDiskLosesNothing)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can mount the small file system that fills up";
    for (const Writer* writer : kWriters) {
        SCOPED_TRACE(writer->file);
        TestDir dir;
        if (::mount("tmpfs", dir.dir().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        struct Unmount {
            std::string at;
            ~Unmount() { ::umount(at.c_str()); }
        } unmount{dir.dir()};
        const std::string path = dir.file(writer->file);
        dir.write(writer->file, kOldBytes);
        // Fill what is left, to the last byte.
        const int filler = ::open(dir.file("filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        while (::write(filler, "x", 1) > 0) {
        }
        ::close(filler);
        std::set<std::string> before;
        for (const auto& entry : fs::recursive_directory_iterator(dir.dir()))
            before.insert(entry.path().string());

        try {
            writer->write(path);
            ADD_FAILURE() << "the write did not fail";
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + path + "\""), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("ディスクに空きがありません。"), std::string::npos) << error.what();
        }
        EXPECT_EQ(dir.read(writer->file), kOldBytes);
        std::set<std::string> after;
        for (const auto& entry : fs::recursive_directory_iterator(dir.dir()))
            after.insert(entry.path().string());
        EXPECT_EQ(after, before);
    }
}

const std::string kLogHeader = "# the log's fields\n";
const std::string kLogLine = "2026-12-15 21:07:09\tquestion\tたまにきず\tmissed\t0\t100\n";

void AppendLogLine(const std::string& path)
{
    AppendLines(path, kLogLine, kLogHeader, "\t(cut short)\n");
}

TEST(AppendingAsThePlayer, FollowsTheFilesPermissions)
{
    const std::string oldLines = "2026-12-14 08:00:00\tquestion\tいしのうえにもさんねん\tright\t50\t100\n";
    struct Case {
        const char* what;
        mode_t fileMode;    // 0: no file before
        mode_t folderMode;
        mode_t umask;
        bool appends;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"a read-only file in a writable folder", 0444, 0755, 022, false, 0444},
        {"a writable file in a read-only folder", 0644, 0555, 022, true, 0644},
        {"a file the player may write but not read", 0200, 0755, 022, true, 0200},
        {"a new file under umask 022", 0, 0755, 022, true, 0644},
        {"a new file under umask 027", 0, 0755, 027, true, 0640},
        {"a new file in a read-only folder", 0, 0555, 022, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder game;
        const std::string path = game.dir.file("kaitou.txt");
        if (c.fileMode != 0) {
            game.dir.write("kaitou.txt", oldLines);
            GiveToPlayer(path);
            ::chmod(path.c_str(), c.fileMode);
        }
        ::chmod(game.dir.dir().c_str(), c.folderMode);
        const auto before = game.Listing();

        const PlayerOutcome outcome = RunAsPlayer(c.umask, [&] { AppendLogLine(path); });
        ::chmod(game.dir.dir().c_str(), 0755);
        EXPECT_EQ(ModeOf(path), c.modeAfter != 0 ? Octal(c.modeAfter) : "no file");
        ::chmod(path.c_str(), 0644);  // readable by the test, run by an ordinary user too

        ASSERT_EQ(outcome.problem, "");
        EXPECT_EQ(outcome.done, c.appends) << outcome.error;
        auto expectedListing = before;
        if (c.appends) {
            EXPECT_EQ(game.dir.read("kaitou.txt"), (c.fileMode != 0 ? oldLines : kLogHeader) + kLogLine);
            expectedListing.insert("kaitou.txt");
        } else {
            EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
        }
        if (c.fileMode != 0 && !c.appends) {
            EXPECT_EQ(game.dir.read("kaitou.txt"), oldLines);
        }
        EXPECT_EQ(game.Listing(), expectedListing);
    }
}

TEST(AppendingAsThePlayer, WritesThroughALinkAndKeepsIt)
{
    GameFolder game;
    game.PlantFolder("saves");
    game.PlantFile("saves/real", 0640);
    game.Link("kaitou.txt", "saves/real");
    const PlayerOutcome outcome = RunAsPlayer(022, [&] { AppendLogLine(game.dir.file("kaitou.txt")); });
    ASSERT_EQ(outcome.problem, "");
    EXPECT_TRUE(outcome.done) << outcome.error;
    // The old bytes had no line end: they are closed as a line cut short.
    EXPECT_EQ(game.dir.read("saves/real"), kOldBytes + "\t(cut short)\n" + kLogLine);
    EXPECT_EQ(fs::read_symlink(game.dir.file("kaitou.txt")).string(), "saves/real");
    EXPECT_EQ(ModeOf(game.dir.file("saves/real")), "0640");
}

TEST(AppendingAsThePlayer, ALineThatDoesNotFitIsTakenBackWhole)
{
    // A limit on the size of the player's files stands in for a full disk:
    // part of the line fits, then the write fails.
    const std::string oldLines = "2026-12-14 08:00:00\tquestion\tあ\tright\t50\t100\n";
    const rlim_t room = oldLines.size() + kLogLine.size() / 2;
    GameFolder game;
    const std::string path = game.dir.file("kaitou.txt");
    game.dir.write("kaitou.txt", oldLines);
    GiveToPlayer(path);
    const PlayerOutcome outcome = RunAsPlayer(022, [&] {
        ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        const rlimit limit{room, room};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("no file size limit");
        AppendLogLine(path);
    });
    ASSERT_EQ(outcome.problem, "");
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.error.find("\"" + path + "\""), std::string::npos) << outcome.error;
    EXPECT_EQ(game.dir.read("kaitou.txt"), oldLines);
}

TEST(AppendingAsThePlayer, AFullDiskAddsNothing)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can mount the small file system that fills up";
    TestDir dir;
    if (::mount("tmpfs", dir.dir().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{dir.dir()};
    const std::string path = dir.file("kaitou.txt");
    // The last page of the file is nearly full: the line needs a new one.
    std::string oldLines = "2026-12-14 08:00:00\tquestion\tあ\tright\t50\t100\n# ";
    oldLines += std::string(4096 - 10 - oldLines.size(), 'x') + "\n";
    dir.write("kaitou.txt", oldLines);
    const int filler = ::open(dir.file("filler").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    while (::write(filler, "x", 1) > 0) {
    }
    ::close(filler);
    try {
        AppendLogLine(path);
        ADD_FAILURE() << "the append did not fail";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.what()).find("\"" + path + "\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("ディスクに空きがありません。"), std::string::npos) << error.what();
    }
    EXPECT_EQ(dir.read("kaitou.txt"), oldLines);
}

}  // namespace
}  // namespace kotoba
