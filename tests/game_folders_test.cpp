// Where the game looks for its own files and keeps the player's: beside the
// program, or in an installed tree with the player's folder in the home.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "as_player.h"
#include "core/errors.h"
#include "core/file_io.h"
#include "core/game_folders.h"
#include "core/paths.h"
#include "test_dir.h"

namespace kotoba {
namespace {

// Each row hands ChooseGameFolders a made-up disk and environment as arguments. A data folder
// beside the program wins; otherwise share/games under the program's prefix is tried; with
// neither, everything stays beside the program.
TEST(GameFolders, ChosenFromTheProgramsPlaceAndTheEnvironment)
{
    struct Case {
        const char* what;
        const char* executable;
        std::set<std::string> folders;  // the folders that exist
        const char* xdgDataHome;        // null: unset
        const char* home;
        const char* dataDir;
        const char* playerDir;
        bool installed;
    };
    // Without /usr/games/data in the set, a program in /usr/games cannot count as a game folder,
    // so the rows using this set are installed ones.
    const std::set<std::string> usr = {"/usr/games", "/usr/share/games/kotobamazeccha"};
    const char* const usrData = "/usr/share/games/kotobamazeccha/";
    // Each expected folder ends in exactly one slash, also when the variable already had one or
    // the program sits in the root.
    const Case cases[] = {
        {"a game folder", "/home/yuki/game/kotobamazeccha", {"/home/yuki/game/data"}, "/x", "/home/yuki",
         "/home/yuki/game/", "/home/yuki/game/", false},
        {"a game folder inside an installed tree stays a game folder", "/usr/games/kotobamazeccha",
         {"/usr/games/data", "/usr/share/games/kotobamazeccha"}, "/x", "/home/yuki", "/usr/games/",
         "/usr/games/", false},
        {"installed, XDG_DATA_HOME set", "/usr/games/kotobamazeccha", usr, "/home/yuki/.data", "/home/yuki",
         usrData, "/home/yuki/.data/kotobamazeccha/", true},
        {"XDG_DATA_HOME with a trailing slash", "/usr/games/kotobamazeccha", usr, "/home/yuki/.data/", "/home/yuki",
         usrData, "/home/yuki/.data/kotobamazeccha/", true},
        {"XDG_DATA_HOME unset", "/usr/games/kotobamazeccha", usr, nullptr, "/home/yuki", usrData,
         "/home/yuki/.local/share/kotobamazeccha/", true},
        {"XDG_DATA_HOME empty", "/usr/games/kotobamazeccha", usr, "", "/home/yuki", usrData,
         "/home/yuki/.local/share/kotobamazeccha/", true},
        {"XDG_DATA_HOME relative", "/usr/games/kotobamazeccha", usr, "home/yuki/.data", "/home/yuki", usrData,
         "/home/yuki/.local/share/kotobamazeccha/", true},
        {"HOME with a trailing slash, in Japanese", "/usr/games/kotobamazeccha", usr, nullptr, "/home/ゆき/",
         usrData, "/home/ゆき/.local/share/kotobamazeccha/", true},
        {"no home at all: beside the program", "/usr/games/kotobamazeccha", usr, "", nullptr, usrData,
         "/usr/games/", true},
        {"HOME relative: beside the program", "/usr/games/kotobamazeccha", usr, nullptr, "yuki", usrData,
         "/usr/games/", true},
        {"another prefix", "/opt/kotoba/games/kotobamazeccha", {"/opt/kotoba/share/games/kotobamazeccha"}, nullptr,
         "/root", "/opt/kotoba/share/games/kotobamazeccha/", "/root/.local/share/kotobamazeccha/", true},
        {"the root as prefix", "/games/kotobamazeccha", {"/share/games/kotobamazeccha"}, nullptr, "/root",
         "/share/games/kotobamazeccha/", "/root/.local/share/kotobamazeccha/", true},
        {"neither: everything beside the program", "/usr/games/kotobamazeccha", {"/usr/games"}, "/x", "/home/yuki",
         "/usr/games/", "/usr/games/", false},
        {"a program in the root folder", "/kotobamazeccha", {}, "/x", "/home/yuki", "/", "/", false},
    };
    for (const Case& c : cases) {
        // Only an exact spelling matches: /usr/share/games/kotobamazeccha is found, but the same
        // path with a slash at the end is not.
        const auto exists = [&](const std::string& path) { return c.folders.count(path) > 0; };
        const GameFolders chosen = ChooseGameFolders(c.executable, c.xdgDataHome, c.home, exists);
        EXPECT_EQ(chosen.dataDir, c.dataDir) << c.what;
        EXPECT_EQ(chosen.playerDir, c.playerDir) << c.what;
        EXPECT_EQ(chosen.installed(), c.installed) << c.what;
    }
}

// The same choice on a real disk, with FolderExists as the check: a plain file named data beside
// the program must not pass for the data folder, so the installed tree is taken.
TEST(GameFolders, OnlyARealDataFolderMakesAGameFolder)
{
    TestDir dir;
    dir.write("share/games/kotobamazeccha/data/tema.mid", "MThd");
    dir.write("games/data", "not a folder");
    const GameFolders chosen = ChooseGameFolders(dir.file("games/kotobamazeccha"), "/x", "/home/yuki", FolderExists);
    EXPECT_TRUE(chosen.installed());
    EXPECT_EQ(chosen.dataDir, dir.file("share/games/kotobamazeccha/"));
    // Nothing in this test makes /x, so the player's folder is settled by name alone and need not
    // exist yet.
    EXPECT_EQ(chosen.playerDir, "/x/kotobamazeccha/");
}

// The permission bits in octal, as ls would show them.
std::string ModeOf(const std::string& path)
{
    struct stat info {};
    // This text can never equal an octal mode, so a missing folder fails the comparison.
    if (::stat(path.c_str(), &info) != 0)
        return "none";
    char text[8];
    // The mask drops the file type bits and leaves at most three digits, which fit the buffer with
    // the closing null: a folder of mode 0700 gives "700".
    std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(info.st_mode & 0777));
    return text;
}

TEST(CreateFolder, MakesTheMissingFoldersForTheOwnerOnly)
{
    TestDir dir;
    const std::string player = dir.file("home/.local/share/kotobamazeccha/");
    CreateFolder(player);
    CreateFolder(player + "data");
    EXPECT_TRUE(FolderExists(player + "data"));
    // The folders made on the way must be closed to others too, not just the last one.
    for (const char* made : {"home", "home/.local", "home/.local/share/kotobamazeccha"})
        EXPECT_EQ(ModeOf(dir.file(made)), "700") << made;

    // An existing folder is left as it is.
    std::filesystem::permissions(dir.file("home"), std::filesystem::perms(0755));
    // 0755 differs from the 700 of a newly made folder, so a call that set the mode again would
    // show in the check that follows.
    EXPECT_NO_THROW(CreateFolder(dir.file("home")));
    EXPECT_EQ(ModeOf(dir.file("home")), "755");
}

TEST(CreateFolder, NamesTheFolderItCannotMake)
{
    TestDir dir;
    dir.write("file", "x");
    struct Case {
        // Owns its text, because most of these paths are put together at run time from the test
        // folder.
        std::string folder;
        const char* reason;
    };
    const Case cases[] = {
        // A file on the way stops even root.
        {dir.file("file/kotobamazeccha/"), "途中にフォルダでないものがあります。"},
        {dir.file("file"), "途中にフォルダでないものがあります。"},
        {"/proc/kotobamazeccha", ""},
    };
    for (const Case& c : cases) {
        try {
            CreateFolder(c.folder);
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << c.folder << " was made";
        } catch (const GameError& error) {
            const std::string message = error.what();
            // The message must quote the path just as it was passed in, with the closing slash in
            // the first row.
            EXPECT_NE(message.find("\"" + c.folder + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(CreateFolder, AsThePlayerUnderAFolderOfSomeoneElse)
{
    TestDir dir;
    std::filesystem::create_directories(dir.file("locked"));
    ::chmod(dir.file("locked").c_str(), 0555);
    const std::string folder = dir.file("locked/kotobamazeccha");
    // Root can write into a folder of mode 0555, so the call has to run as the player for the
    // refusal to happen.
    const PlayerOutcome outcome = RunAsPlayer(022, [&] { CreateFolder(folder); });
    ::chmod(dir.file("locked").c_str(), 0755);
    // The mode is put back before these checks because a failed ASSERT leaves the test at once.
    ASSERT_TRUE(outcome.problem.empty()) << outcome.problem;
    ASSERT_FALSE(outcome.done);
    EXPECT_NE(outcome.error.find("\"" + folder + "\""), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("アクセスが拒否されました。"), std::string::npos) << outcome.error;
    EXPECT_FALSE(FolderExists(folder));
}

}  // namespace
}  // namespace kotoba
