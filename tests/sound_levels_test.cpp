// How loud the game's own music and cues come out, measured on what the game
// plays: the cue files as shipped and the default tune rendered by the
// game's synthesizer with its gain. The device adds the cues to the music
// sample by sample, so these levels are the levels of the mix.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "media/fluid_music.h"
#include "media/sound_levels.h"

namespace kotoba {
namespace {

constexpr int kRate = 44100;
const std::string kData = KOTOBA_SOUND_DATA;

std::uint32_t Little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The samples of a 16-bit mono wave file at the device's rate, as the cues
// are made; anything else fails the test.
std::vector<std::int16_t> ReadCue(const std::string& name)
{
    const std::string bytes = ReadFileBytes(kData + "/" + name, 16 * 1024 * 1024);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    std::vector<std::int16_t> samples;
    bool formatSeen = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        if (id == "fmt ") {
            formatSeen = true;
            EXPECT_EQ(Little(bytes, at + 8, 2), 1u) << name << ": not plain PCM";
            EXPECT_EQ(Little(bytes, at + 10, 2), 1u) << name << ": channels";
            EXPECT_EQ(Little(bytes, at + 12, 4), static_cast<std::uint32_t>(kRate)) << name << ": rate";
            EXPECT_EQ(Little(bytes, at + 22, 2), 16u) << name << ": bits";
        } else if (id == "data") {
            samples.resize(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(formatSeen) << name;
    return samples;
}

// One pass of the default tune as the game's synthesizer plays it, in the
// blocks the device asks for.
std::vector<std::int16_t> RenderDefaultTune()
{
    FluidMusic music(kRate);
    music.SetFile(kData + "/tema.mid");
    music.Open();
    music.Play();
    std::vector<std::int16_t> sound;
    std::vector<std::int16_t> block(2 * 1024);
    while (music.Position() < music.Length() && sound.size() < 2u * kRate * 600) {
        music.Render(block.data(), 1024);
        sound.insert(sound.end(), block.begin(), block.end());
    }
    return sound;
}

class SoundLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (FindSoundFont().empty())
            return;
        tune = MeasureLevels(RenderDefaultTune());
    }

    void SetUp() override
    {
        if (FindSoundFont().empty())
            GTEST_SKIP() << "no General MIDI soundfont installed";
    }

    static inline SoundLevels tune;
};

const char* const kCues[] = {"Doorchm2.wav", "Buzz03.wav", "fanfare5.wav"};

TEST_F(SoundLevelsTest, TheDefaultTuneIsHeardAndDoesNotClipOnItsOwn)
{
    EXPECT_GT(tune.samples, 2u * kRate * 50) << "one pass of the tune is some 53 seconds";
    EXPECT_GT(tune.RmsDbfs(), -28.0);
    EXPECT_LT(tune.RmsDbfs(), -22.0);
    EXPECT_LT(tune.PeakDbfs(), -3.0);
    EXPECT_EQ(tune.clipped, 0u);
}

TEST_F(SoundLevelsTest, EachCueStandsALittleAboveTheMusicAndNeverClipsIt)
{
    for (const char* name : kCues) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> samples = ReadCue(name);
        ASSERT_GT(samples.size(), kRate / 4u);
        const SoundLevels cue = MeasureLevels(samples);
        EXPECT_GT(cue.RmsDbfs(), -23.0);
        EXPECT_LT(cue.RmsDbfs(), -17.0);
        EXPECT_LT(cue.PeakDbfs(), -3.0);

        // Above the music, so that it is noticed, but not so far that the
        // music is lost beside it.
        const double above = cue.RmsDbfs() - tune.RmsDbfs();
        EXPECT_GT(above, 1.0);
        EXPECT_LT(above, 7.0);

        // The cue can start anywhere in the tune: even on the music's
        // loudest stroke the sum stays inside the sample range.
        EXPECT_LE(cue.peak + tune.peak, INT16_MAX) << "cue peak " << cue.PeakDbfs() << " dBFS, music peak "
                                                   << tune.PeakDbfs() << " dBFS";
    }
}

}  // namespace
}  // namespace kotoba
