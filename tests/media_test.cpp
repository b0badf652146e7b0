#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <vector>

#include "core/errors.h"
#include "media/fluid_music.h"
#include "media/midi_file.h"
#include "media/sdl_audio.h"
#include "media/sound_module.h"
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
    EXPECT_EQ(SoundModuleFolders(), std::vector<std::filesystem::path>{here});
    ASSERT_FALSE(std::filesystem::exists(here / kSoundModuleName));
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
        TestDir dir;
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
