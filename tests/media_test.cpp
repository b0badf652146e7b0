#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <SDL_hints.h>

#include "core/errors.h"
#include "media/fluid_music.h"
#include "media/midi_file.h"
#include "media/sdl_audio.h"
#include "media/sound_module.h"
#include "as_player.h"
#include "midi_fixture.h"
#include "test_dir.h"

namespace kotoba {
namespace {

constexpr int kRate = 44100;

TEST(MidiFile, FactsOfWellFormedAndBrokenFiles)
{
    const std::optional<MidiFacts> tiny = ReadMidiFacts(TinyMidi());
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->tracks, 1);
    EXPECT_EQ(tiny->ticksPerQuarter, 96);
    EXPECT_EQ(tiny->lengthTicks, 384);
    EXPECT_EQ(ReadMidiFacts(TinyMidi(1000))->lengthTicks, 1000);
    EXPECT_EQ(ReadMidiFacts(EmptyMidi())->lengthTicks, 0);

    const std::string good = TinyMidi();
    for (std::size_t cut : {std::size_t{4}, std::size_t{13}, std::size_t{20}, good.size() - 2}) {
        EXPECT_FALSE(ReadMidiFacts(good.substr(0, cut))) << "cut at " << cut;
    }
    EXPECT_FALSE(ReadMidiFacts("RIFF\x24\0\0\0WAVEfmt "));
    EXPECT_FALSE(ReadMidiFacts(""));
    std::string noTracks = good.substr(0, 14);
    EXPECT_FALSE(ReadMidiFacts(noTracks));
    std::string badStatus = good;
    badStatus[22 + 1] = '\x45';  // a data byte where the first status must stand
    EXPECT_FALSE(ReadMidiFacts(badStatus));
}

class Music : public ::testing::Test {
protected:
    Music() : music(kRate)
    {
        dir.write("tune.mid", TinyMidi());
        dir.write("silent.mid", EmptyMidi());
        dir.write("not-midi.mid", "RIFF....WAVE");
    }

    // Renders `seconds` by hand; true when anything was heard.
    bool Render(double seconds)
    {
        std::vector<std::int16_t> block(2 * 512);
        bool heard = false;
        for (int done = 0; done < seconds * kRate; done += 512) {
            music.Render(block.data(), 512);
            heard = heard || std::any_of(block.begin(), block.end(), [](std::int16_t s) { return std::abs(s) > 64; });
        }
        return heard;
    }

    TestDir dir;
    FluidMusic music;
};

TEST_F(Music, AFileThatCannotBePlayedFailsToOpenNamingIt)
{
    for (const char* name : {"missing.mid", "not-midi.mid"}) {
        music.SetFile(dir.file(name));
        try {
            music.Open();
            ADD_FAILURE() << name << " opened";
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find(dir.file(name)), std::string::npos) << error.what();
        }
        EXPECT_FALSE(music.IsOpen());
    }
}

// The soundfont behind the music: the system's chosen default first, in
// either of its two forms, then the known ones.
TEST(SoundFont, TheSystemsDefaultComesFirst)
{
    const std::string sf2 = "/usr/share/sounds/sf2/default-GM.sf2", sf3 = "/usr/share/sounds/sf2/default-GM.sf3",
                      fluid = "/usr/share/sounds/sf2/FluidR3_GM.sf2", small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    struct Case {
        std::vector<std::string> installed;
        std::string chosen;
    };
    const Case cases[] = {
        {{sf2, sf3, fluid, small}, sf2},
        {{sf3, fluid, small}, sf3},
        {{fluid, small}, fluid},
        {{small}, small},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const std::string chosen = FindSoundFont([&](const std::string& path) {
            return std::find(c.installed.begin(), c.installed.end(), path) != c.installed.end();
        });
        EXPECT_EQ(chosen, c.chosen);
    }
}

// Without a soundfont the player learns what to install; with a broken one, which file it is.
TEST(SoundFont, AMissingOrBrokenSoundFontIsNamed)
{
    TestDir dir;
    dir.write("tune.mid", TinyMidi());
    dir.write("broken.sf2", "RIFF....sfbk");
    struct Case {
        std::string soundFont;
        std::string named;
    };
    for (const Case& c : {Case{"", kSoundFontPackage}, Case{dir.file("broken.sf2"), dir.file("broken.sf2")}}) {
        FluidMusic music(kRate, c.soundFont);
        music.SetFile(dir.file("tune.mid"));
        try {
            music.Open();
            ADD_FAILURE() << "the music opened with the soundfont '" << c.soundFont << "'";
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_FALSE(music.IsOpen());
    }
}

TEST_F(Music, PlaysStopsWhereItIsAndSeeksBack)
{
    music.SetFile(dir.file("tune.mid"));
    music.Open();
    ASSERT_TRUE(music.IsOpen());
    EXPECT_EQ(music.Length(), 384);
    EXPECT_EQ(music.Position(), 0);
    EXPECT_FALSE(Render(0.2)) << "sound before play";

    music.Play();
    EXPECT_TRUE(Render(0.5));
    const long playedTo = music.Position();
    EXPECT_GT(playedTo, 60);
    EXPECT_LT(playedTo, 140);

    music.Stop();
    Render(0.5);
    EXPECT_EQ(music.Position(), playedTo);
    music.Play();
    Render(0.25);
    EXPECT_GT(music.Position(), playedTo);

    music.Seek(0);
    EXPECT_EQ(music.Position(), 0);
    Render(0.25);
    EXPECT_LT(music.Position(), playedTo);
}

TEST_F(Music, PlaysOnToTheEndAndStartsAgainFromTheBeginning)
{
    music.SetFile(dir.file("tune.mid"));
    music.Open();
    music.Play();
    Render(2.5);
    EXPECT_GE(music.Position(), music.Length());
    Render(4.0);  // the player has long finished
    music.Seek(0);
    music.Play();
    EXPECT_TRUE(Render(0.3));
    EXPECT_LT(music.Position(), music.Length());
}

TEST_F(Music, ATuneOfNoLengthStandsAtItsEnd)
{
    music.SetFile(dir.file("silent.mid"));
    music.Open();
    music.Play();
    Render(0.1);
    EXPECT_EQ(music.Length(), 0);
    EXPECT_GE(music.Position(), music.Length());
}

TEST_F(Music, ClosingAndReopeningAnotherFile)
{
    music.SetFile(dir.file("tune.mid"));
    music.Open();
    music.Play();
    Render(0.3);
    music.SetFile(dir.file("silent.mid"));
    music.Open();  // an open player is closed first
    EXPECT_EQ(music.Length(), 0);
    EXPECT_EQ(music.Position(), 0);
    music.Close();
    EXPECT_FALSE(music.IsOpen());
    EXPECT_FALSE(Render(0.2)) << "sound after close";
}

TEST(Cues, ANewCueCutsOffTheOneSoundingAndAMissingOneIsSilent)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestDir dir;
    dir.write("chime.wav", TinyWave(2000, 880));
    dir.write("buzz.wav", TinyWave(2000, 110));
    SdlAudio audio;
    audio.PlayCue(dir.file("chime.wav"));
    EXPECT_EQ(audio.SoundingCue(), dir.file("chime.wav"));
    audio.PlayCue(dir.file("buzz.wav"));
    EXPECT_EQ(audio.SoundingCue(), dir.file("buzz.wav"));
    audio.PlayCue(dir.file("missing.wav"));
    EXPECT_EQ(audio.SoundingCue(), dir.file("buzz.wav"));
    dir.write("noise.wav", "RIFF but nothing else");
    audio.PlayCue(dir.file("noise.wav"));
    EXPECT_EQ(audio.SoundingCue(), dir.file("buzz.wav"));
}

// The device through SDL's disk driver, which writes the mixed output to a
// file at a real device's pace: what was heard, and whether the device did
// any work at all.
class RestingDevice : public ::testing::Test {
protected:
    RestingDevice()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.file("heard.raw").c_str(), 1);
        dir.write("tune.mid", TinyMidi());
        // Stereo at the device's rate, so the mixer passes every sample on
        // unchanged; none is 0, so the cue's first and last show.
        for (short frame = 0; frame < kRate * 4 / 10; ++frame) {
            cue.push_back(static_cast<short>(1000 + frame % 997));
            cue.push_back(static_cast<short>(-1000 - frame % 991));
        }
        dir.write("cue.wav", WaveFile(cue, kRate, 2));
        audio = std::make_unique<SdlAudio>();
        audio->OpenDevice();
    }
    ~RestingDevice() override
    {
        audio.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // What has reached the file, give or take the driver's write buffer.
    std::uintmax_t Written() const { return std::filesystem::file_size(dir.file("heard.raw")); }
    std::vector<short> Heard() const
    {
        const std::string bytes = dir.read("heard.raw");
        std::vector<short> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    static bool Eventually(const std::function<bool()>& done)
    {
        for (int waited = 0; waited < 5000; waited += 10) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    TestDir dir;
    std::vector<short> cue;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(RestingDevice, DoesNoWorkWhileSilentAndACueAfterALongSilencePlaysWholeAndClean)
{
    ASSERT_TRUE(Eventually([&] { return audio->Resting(); })) << "the device never rests";
    const std::uintmax_t atRest = Written();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(Written(), atRest) << "the device mixed silence";

    // Left alone while it plays: every call into the device wakes it.
    audio->PlayCue(dir.file("cue.wav"));
    ASSERT_TRUE(Eventually([&] { return Written() >= atRest + 2 * cue.size(); })) << "the cue was cut short";
    ASSERT_TRUE(Eventually([&] { return audio->Resting(); })) << "no rest after the cue";
    EXPECT_TRUE(audio->SoundingCue().empty());
    audio.reset();  // the driver writes through a buffer, emptied on closing
    const std::vector<short> heard = Heard();
    // Nothing before the cue but silence, nothing stale: the first sound is
    // the cue's first sample, then all of it, then silence again.
    const auto start = std::find_if(heard.begin(), heard.end(), [](short s) { return s != 0; });
    ASSERT_GE(heard.end() - start, static_cast<std::ptrdiff_t>(cue.size())) << "the cue was cut short";
    EXPECT_EQ((start - heard.begin()) % 2, 0) << "the channels are swapped";
    EXPECT_TRUE(std::equal(cue.begin(), cue.end(), start));
    EXPECT_TRUE(std::all_of(start + static_cast<std::ptrdiff_t>(cue.size()), heard.end(), [](short s) { return s == 0; }));
}

TEST_F(RestingDevice, WorksWhileTheMusicPlaysAndRestsOnceItStops)
{
    audio->SetFile(dir.file("tune.mid"));
    audio->Open();
    ASSERT_TRUE(Eventually([&] { return audio->Resting(); })) << "an open tune that is not played is silent";

    audio->Play();
    ASSERT_TRUE(Eventually([&] { return !audio->Resting(); }));
    const std::uintmax_t playing = Written();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(audio->Resting()) << "rested in the middle of the tune";
    EXPECT_GT(Written(), playing);
    const std::vector<short> heard = Heard();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](short s) { return std::abs(s) > 64; }));

    audio->Stop();
    ASSERT_TRUE(Eventually([&] { return audio->Resting(); })) << "no rest once the music stopped";
    const std::uintmax_t stopped = Written();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Written(), stopped);
}

// The game links no sound library itself: it loads them with the module.
TEST(SoundModule, TheBuiltModulePlaysMusic)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestDir dir;
    dir.write("tune.mid", TinyMidi());
    std::unique_ptr<Audio> audio = LoadSystemAudio({KOTOBA_TEST_GAME_DIR});
    audio->Prepare();
    audio->OpenDevice();
    audio->SetFile(dir.file("tune.mid"));
    audio->Open();  // the silent stand-in never opens
    EXPECT_TRUE(audio->IsOpen());
    EXPECT_EQ(audio->Length(), 384);
    dir.write("not-midi.mid", "RIFF....WAVE");
    audio->SetFile(dir.file("not-midi.mid"));
    EXPECT_THROW(audio->Open(), GameError) << "an error from inside the module reaches the game as its own";
}

// Only the running program's folder: this test program lies in another
// folder of the build than the module, which it must not find.
TEST(SoundModule, IsLookedForOnlyBesideTheRunningProgram)
{
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(SoundModuleFolders(), SoundModuleFoldersFor(here / "core_tests"));
    for (const std::filesystem::path& folder : SoundModuleFolders())
        ASSERT_FALSE(std::filesystem::exists(folder / kSoundModuleName)) << folder;
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(KOTOBA_TEST_GAME_DIR) / kSoundModuleName));

    std::unique_ptr<Audio> audio = LoadSystemAudio();
    audio->SetFile("tune.mid");
    try {
        audio->Open();
        ADD_FAILURE() << "a module was found away from the program";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.what()).find("が見つかりません"), std::string::npos) << error.what();
    }
}

// A copied game folder and an installed tree: the module is looked for beside
// the program, among the installed game's private libraries only when the
// program lies in an install tree, and never outside the tree the program
// lies in.
TEST(SoundModule, FoldersAreThoseOfTheProgramsOwnTree)
{
    struct Case {
        std::filesystem::path program;
        std::filesystem::path tree;
        bool installTree;  // PREFIX/share/games/kotobamazeccha is there
        std::vector<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"/usr/games/kotobamazeccha", "/usr", true, {"/usr/games", "/usr/lib/games/kotobamazeccha"}},
        {"/opt/kotoba/games/kotobamazeccha", "/opt/kotoba", true,
         {"/opt/kotoba/games", "/opt/kotoba/lib/games/kotobamazeccha"}},
        {"/home/p/game/kotobamazeccha", "/home/p", false, {"/home/p/game"}},
        {"/tmp/shared/game/kotobamazeccha", "/tmp/shared", false, {"/tmp/shared/game"}},
    };
    for (const Case& c : cases) {
        std::vector<std::filesystem::path> asked;
        const std::vector<std::filesystem::path> folders =
            SoundModuleFoldersFor(c.program, [&](const std::filesystem::path& folder) {
                asked.push_back(folder);
                return c.installTree && folder == c.tree / "share" / "games" / "kotobamazeccha";
            });
        EXPECT_EQ(folders, c.expected) << c.program;
        EXPECT_EQ(asked, std::vector<std::filesystem::path>{c.tree / "share" / "games" / "kotobamazeccha"});
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path inside = folder.lexically_relative(c.tree);
            EXPECT_TRUE(!inside.empty() && *inside.begin() != "..") << folder << " lies outside " << c.tree;
        }
    }
}

// Test trees lie in the build, which only the one who runs the tests can
// write: the system's temporary folder is open to every user, and no module
// is trusted below it.
std::filesystem::path TrustedTestBase()
{
    return KOTOBA_TRUSTED_TEST_DIR;
}

// The installed module is found and loaded from PREFIX/lib/games/kotobamazeccha.
TEST(SoundModule, AnInstalledGameFindsItsModule)
{
    TestDir dir(TrustedTestBase());
    const std::filesystem::path prefix = dir.file("prefix");
    const std::filesystem::path lib = prefix / "lib" / "games" / "kotobamazeccha";
    std::filesystem::create_directories(lib);
    std::filesystem::create_directories(prefix / "games");
    std::filesystem::create_directories(prefix / "share" / "games" / "kotobamazeccha");
    std::filesystem::copy_file(std::filesystem::path(KOTOBA_TEST_GAME_DIR) / kSoundModuleName, lib / kSoundModuleName);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<Audio> audio = LoadSystemAudio(SoundModuleFoldersFor(prefix / "games" / "kotobamazeccha"));
    audio->Prepare();
    audio->OpenDevice();
    dir.write("tune.mid", TinyMidi());
    audio->SetFile(dir.file("tune.mid"));
    EXPECT_NO_THROW(audio->Open()) << "the installed module was not loaded";
}

// Who may have put the module there: the file and every folder down to it,
// by name and through links, must belong to root or to the program's owner
// and be closed to the writes of others.
TEST(SoundModule, OnlyAModuleNoOtherUserCouldHavePlacedIsTrusted)
{
    const uid_t me = ::geteuid();
    // Root owns what it makes, and root is trusted: the other owner is then
    // given the file; an ordinary user's own files are someone else's to a
    // program of another owner.
    // The first folder from the root down to `file` that belongs to `user`.
    const auto FirstOwnedBy = [](const std::filesystem::path& file, uid_t user) {
        std::filesystem::path folder;
        for (const std::filesystem::path& step : file) {
            folder /= step;
            struct stat facts {};
            if (::stat(folder.c_str(), &facts) == 0 && facts.st_uid == user)
                return folder;
        }
        return file;
    };
    const auto someoneElses = [me](const std::filesystem::path& file) {
        if (me != 0)
            return me + 1;
        if (::chown(file.c_str(), kPlayerUid, kPlayerGid) != 0)
            throw std::runtime_error("cannot give away " + file.string());
        return me;
    };
    namespace fs = std::filesystem;
    using perms = fs::perms;
    struct Case {
        const char* name;
        // Lays out `tree` with the module at tree/game/<module>; gives the
        // program's owner and the file or folder the refusal must name ("" when trusted).
        std::function<std::pair<uid_t, fs::path>(const fs::path& tree)> lay;
    };
    const auto module = [](const fs::path& tree) { return tree / "game" / kSoundModuleName; };
    const Case cases[] = {
        {"all the program owner's and closed", [&](const fs::path&) { return std::pair{me, fs::path()}; }},
        {"the module writable by its group",
         [&](const fs::path& tree) {
             fs::permissions(module(tree), perms::group_write, fs::perm_options::add);
             return std::pair{me, module(tree)};
         }},
        {"a folder on the way writable by all",
         [&](const fs::path& tree) {
             fs::permissions(tree, perms::others_write, fs::perm_options::add);
             return std::pair{me, tree};
         }},
        // Others cannot rename or remove what is ours in the temporary folder.
        {"a folder on the way open to all with its sticky bit, as the temporary folder",
         [&](const fs::path& tree) {
             fs::permissions(tree, perms::all | perms::sticky_bit, fs::perm_options::replace);
             return std::pair{me, fs::path()};
         }},
        {"a folder of another user inside one open to all with its sticky bit",
         [&](const fs::path& tree) {
             fs::permissions(tree, perms::all | perms::sticky_bit, fs::perm_options::replace);
             const uid_t owner = someoneElses(tree / "game");
             return std::pair{owner, me == 0 ? tree / "game" : FirstOwnedBy(tree / "game", me)};
         }},
        {"a folder on the way open to all with its sticky bit, but of another user",
         [&](const fs::path& tree) {
             fs::permissions(tree, perms::all | perms::sticky_bit, fs::perm_options::replace);
             const uid_t owner = someoneElses(tree);
             return std::pair{owner, me == 0 ? tree : FirstOwnedBy(tree, me)};
         }},
        {"the module belongs to another user",
         [&](const fs::path& tree) {
             const uid_t owner = someoneElses(module(tree));
             // An ordinary user's folders too are someone else's to that program.
             return std::pair{owner, me == 0 ? module(tree) : FirstOwnedBy(module(tree), me)};
         }},
        {"the module is a link into a folder open to all",
         [&](const fs::path& tree) {
             fs::create_directories(tree / "open");
             fs::rename(module(tree), tree / "open" / kSoundModuleName);
             fs::create_symlink(tree / "open" / kSoundModuleName, module(tree));
             fs::permissions(tree / "open", perms::others_write, fs::perm_options::add);
             return std::pair{me, tree / "open"};
         }},
        {"a folder on the way is a link to a closed folder inside one open to all",
         [&](const fs::path& tree) {
             fs::create_directories(tree / "open");
             fs::rename(tree / "game", tree / "open" / "game");
             fs::create_directory_symlink(tree / "open" / "game", tree / "game");
             fs::permissions(tree / "open", perms::others_write, fs::perm_options::add);
             return std::pair{me, tree / "open"};
         }},
        {"a link to the module, in a closed folder", [&](const fs::path& tree) {
             fs::rename(module(tree), tree / "game" / "real.so");
             fs::create_symlink("real.so", module(tree));
             return std::pair{me, fs::path()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir dir(TrustedTestBase());
        const fs::path tree = dir.file("tree");
        fs::create_directories(tree / "game");
        std::ofstream(module(tree)) << "module";
        fs::permissions(module(tree), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                        fs::perm_options::replace);
        const auto [owner, named] = c.lay(tree);
        const std::optional<Phrase> untrusted = WhyModuleIsUntrusted(module(tree), owner);
        const std::string why = untrusted ? InJapanese(*untrusted) : "";
        if (named.empty()) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(named.string() + " "), std::string::npos) << why;
        }
        fs::permissions(tree, perms::owner_all, fs::perm_options::add);
    }
}

TEST(SoundModule, WithoutAUsableModuleTheGameIsSilentAndTheMusicSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(const TestDir&)> place;
        const char* why;
    };
    const Case cases[] = {
        {"missing", [](const TestDir&) {}, "が見つかりません"},
        {"not a shared object", [](const TestDir& dir) { dir.write(kSoundModuleName, "\x7F" "ELF but no more"); },
         "を読み込めません"},
        {"another library",
         [](const TestDir& dir) {
             // The C library, already loaded: a link to it loads nothing new.
             Dl_info c;
             ASSERT_NE(dladdr(reinterpret_cast<void*>(&dlopen), &c), 0);
             std::filesystem::create_symlink(c.dli_fname, dir.file(kSoundModuleName));
         },
         "このゲームのものではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir dir(TrustedTestBase());
        c.place(dir);
        std::unique_ptr<Audio> audio = LoadSystemAudio({dir.dir()});
        audio->Prepare();
        audio->OpenDevice();
        audio->PlayCue(dir.file("chime.wav"));
        audio->SetFile(dir.file("tune.mid"));
        try {
            audio->Open();
            ADD_FAILURE() << "the music opened without a module";
        } catch (const GameError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(dir.file("tune.mid")), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
        EXPECT_FALSE(audio->IsOpen());
        EXPECT_EQ(audio->Position(), 0);
    }
}

}  // namespace
}  // namespace kotoba

namespace kotoba {
namespace {

// The desktop's sound settings list the game's stream under its name.
TEST(SoundDevice, NamesItsStreamAfterTheGame)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    audio.OpenDevice();
    for (const char* hint : {SDL_HINT_APP_NAME, SDL_HINT_AUDIO_DEVICE_STREAM_NAME}) {
        const char* value = SDL_GetHint(hint);
        EXPECT_STREQ(value ? value : "", "コトバマゼッチャ") << hint;
    }
}

TEST(SoundDevice, LeavesTerminationSignalsToTheGame)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SdlAudio audio;
            audio.OpenDevice();
            std::raise(SIGTERM);
            std::exit(0);  // reached only when the signal was taken away from the game
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace kotoba
