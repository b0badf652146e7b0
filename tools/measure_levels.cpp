// Plays the game's music and cues through the game's own sound path (the
// synthesizer in the mixer's music stream, the cues on the mixer's channel)
// into SDL's disk driver, and reports how loud the mixed output is.
//
//   measure_levels DATA-DIR [--keep FILE] [--seconds N]
//
// Three stretches are written one after another, in real time as the game
// plays them:
//   1. each cue alone;
//   2. the music alone, one pass of the tune (or N seconds);
//   3. the music again from its beginning with the cues played over it one
//      after another for the whole pass, to catch a cue that clips the mix.
// The raw output (44100 Hz, signed 16-bit, stereo, native byte order) is kept
// with --keep for any other meter.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "media/fluid_music.h"
#include "media/sdl_audio.h"
#include "media/sound_levels.h"

namespace {

using namespace std::chrono_literals;
using kotoba::MeasureLevels;
using kotoba::SoundLevels;

constexpr int kRate = 44100;  // what the game opens the device with
constexpr int kChannels = 2;

const char* const kCues[] = {"Doorchm2.wav", "Buzz03.wav", "fanfare5.wav"};

// A stretch of the output, in samples of the raw file.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class Recorder {
public:
    explicit Recorder(std::filesystem::path file) : file_(std::move(file)) {}
    // Where the output stands now. The driver writes through a small stdio
    // buffer, so this lags the sound by a few milliseconds.
    std::size_t Now() const
    {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file_, error);
        return error ? 0 : bytes / sizeof(std::int16_t);
    }

private:
    std::filesystem::path file_;
};

std::vector<std::int16_t> ReadRaw(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

// The span without the silence before and after the sound.
Span Trimmed(const std::vector<std::int16_t>& sound, Span span)
{
    span.end = std::min(span.end, sound.size());
    while (span.begin < span.end && sound[span.begin] == 0)
        ++span.begin;
    while (span.end > span.begin && sound[span.end - 1] == 0)
        --span.end;
    span.begin -= span.begin % kChannels;
    return span;
}

SoundLevels Measure(const std::vector<std::int16_t>& sound, Span span)
{
    span.end = std::min(span.end, sound.size());
    if (span.begin >= span.end)
        return {};
    return MeasureLevels(std::span(sound).subspan(span.begin, span.end - span.begin));
}

// The loudest `seconds` of the span, in windows a tenth of that apart.
SoundLevels Loudest(const std::vector<std::int16_t>& sound, Span span, double seconds)
{
    const auto window = static_cast<std::size_t>(seconds * kRate) * kChannels;
    const std::size_t step = window / 10 - (window / 10) % kChannels;
    SoundLevels loudest;
    for (std::size_t at = span.begin; at + window <= span.end; at += step) {
        const SoundLevels levels = Measure(sound, {at, at + window});
        if (levels.rms > loudest.rms)
            loudest = levels;
    }
    return loudest;
}

void Row(const std::string& what, const SoundLevels& levels, double seconds)
{
    std::printf("  %-34s %7.2f %8.2f %8zu %8.2f\n", what.c_str(), levels.RmsDbfs(), levels.PeakDbfs(), levels.clipped,
                seconds);
}

double Seconds(Span span)
{
    return static_cast<double>(span.end - span.begin) / (kRate * kChannels);
}

void WaitForCue(const kotoba::SdlAudio& audio)
{
    std::this_thread::sleep_for(50ms);
    while (!audio.SoundingCue().empty())
        std::this_thread::sleep_for(10ms);
}

int Usage()
{
    std::cerr << "usage: measure_levels DATA-DIR [--keep FILE] [--seconds N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::filesystem::path data = argv[1];
    std::filesystem::path keep;
    double limit = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else if (arg == "--seconds" && i + 1 < argc)
            limit = std::atof(argv[++i]);
        else
            return Usage();
    }
    for (const char* name : {"tema.mid", kCues[0], kCues[1], kCues[2]})
        if (!std::filesystem::is_regular_file(data / name)) {
            std::cerr << "measure_levels: " << (data / name).string() << " is missing\n";
            return 1;
        }

    std::filesystem::path raw = keep;
    if (raw.empty()) {
        std::string name = (std::filesystem::temp_directory_path() / "kotoba-levels-XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd < 0) {
            std::perror("measure_levels: mkstemp");
            return 1;
        }
        close(fd);
        raw = name;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    const Recorder recorder(raw);
    Span cueSpans[3];
    Span musicSpan;
    Span overSpan;
    std::vector<Span> overCues;
    {
        kotoba::SdlAudio audio;
        audio.Prepare();
        audio.OpenDevice();
        std::this_thread::sleep_for(300ms);

        for (int i = 0; i < 3; ++i) {
            cueSpans[i].begin = recorder.Now();
            audio.PlayCue((data / kCues[i]).string());
            WaitForCue(audio);
            std::this_thread::sleep_for(300ms);
            cueSpans[i].end = recorder.Now();
        }

        audio.SetFile((data / "tema.mid").string());
        audio.Open();
        const auto played = [&](std::chrono::steady_clock::time_point start) {
            return audio.Position() >= audio.Length() ||
                   (limit > 0 && std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(limit));
        };

        musicSpan.begin = recorder.Now();
        auto start = std::chrono::steady_clock::now();
        audio.Play();
        while (!played(start))
            std::this_thread::sleep_for(20ms);
        musicSpan.end = recorder.Now();

        audio.Stop();
        audio.Seek(0);
        std::this_thread::sleep_for(500ms);
        overSpan.begin = recorder.Now();
        start = std::chrono::steady_clock::now();
        audio.Play();
        std::this_thread::sleep_for(700ms);
        for (int i = 0; !played(start); i = (i + 1) % 3) {
            Span span{recorder.Now(), 0};
            audio.PlayCue((data / kCues[i]).string());
            WaitForCue(audio);
            span.end = recorder.Now();
            overCues.push_back(span);
            std::this_thread::sleep_for(250ms);
        }
        overSpan.end = recorder.Now();
        audio.Stop();
    }

    const std::vector<std::int16_t> sound = ReadRaw(raw);
    if (keep.empty())
        std::filesystem::remove(raw);
    if (sound.size() < static_cast<std::size_t>(kRate * kChannels)) {
        std::cerr << "measure_levels: the disk driver wrote no sound\n";
        return 1;
    }

    std::printf("Mixed output of the game's sound path: %d Hz, 16-bit stereo, SDL disk driver\n", kRate);
    std::error_code error;
    const std::filesystem::path font = std::filesystem::canonical(kotoba::FindSoundFont(), error);
    std::printf("Soundfont: %s\n", error ? kotoba::FindSoundFont().c_str() : font.c_str());
    std::printf("  %-34s %7s %8s %8s %8s\n", "", "RMS dB", "peak dB", "clipped", "seconds");
    double cueRms = 0;
    for (int i = 0; i < 3; ++i) {
        const Span span = Trimmed(sound, cueSpans[i]);
        const SoundLevels levels = Measure(sound, span);
        cueRms += levels.RmsDbfs() / 3;
        Row(std::string("cue ") + kCues[i] + " alone", levels, Seconds(span));
    }
    const Span music = Trimmed(sound, musicSpan);
    const SoundLevels musicLevels = Measure(sound, music);
    Row("music tema.mid alone", musicLevels, Seconds(music));
    Row("  its loudest 3 s", Loudest(sound, music, 3.0), 3.0);
    SoundLevels loudestCueOver;
    Span loudestCueSpan;
    for (const Span& span : overCues) {
        const SoundLevels levels = Measure(sound, span);
        if (levels.peak > loudestCueOver.peak) {
            loudestCueOver = levels;
            loudestCueSpan = span;
        }
    }
    Row("music with " + std::to_string(overCues.size()) + " cues over it", Measure(sound, overSpan), Seconds(overSpan));
    Row("  the cue that peaked highest", loudestCueOver, Seconds(loudestCueSpan));
    std::printf("Cues' mean RMS minus the music's RMS: %.1f dB\n", cueRms - musicLevels.RmsDbfs());
    if (!keep.empty())
        std::printf("Raw output kept in %s\n", keep.c_str());
    return 0;
}
