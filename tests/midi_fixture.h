#pragma once

#include <string>
#include <vector>

// A one-track tune: middle C for a beat, then E, ending on tick 384
// (96 ticks a quarter note, 120 beats a minute: two seconds).
inline std::string TinyMidi(unsigned endTick = 384)
{
    std::string track;
    const auto event = [&](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track.push_back(static_cast<char>(b));
    };
    event({0x00, 0xC0, 0x00});                    // piano
    event({0x00, 0x90, 60, 100});                 // C on
    event({0x60, 0x80, 60, 0});                   // C off after a beat
    event({0x00, 0x90, 64, 100});                 // E on
    event({0x60, 64, 0});                         // E off, running status
    const unsigned rest = endTick - 192;
    // The rest of the bar, as a variable-length delta before the end.
    if (rest >= 0x80)
        event({static_cast<int>(0x80 | (rest >> 7)), static_cast<int>(rest & 0x7F)});
    else
        event({static_cast<int>(rest)});
    event({0xFF, 0x2F, 0x00});

    std::string file("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    file += "MTrk";
    const auto size = static_cast<unsigned>(track.size());
    file += {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
             static_cast<char>(size)};
    return file + track;
}

// A tune with no notes and nothing after its start.
inline std::string EmptyMidi()
{
    return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26);
}

// A 16-bit wave file of `samples`, interleaved when there are two channels.
inline std::string WaveFile(const std::vector<short>& samples, unsigned rate, unsigned channels)
{
    std::string data;
    for (short value : samples) {
        data.push_back(static_cast<char>(value & 0xFF));
        data.push_back(static_cast<char>((value >> 8) & 0xFF));
    }
    const auto le32 = [](unsigned v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    const auto le16 = [](unsigned v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    return "RIFF" + le32(36 + static_cast<unsigned>(data.size())) + "WAVEfmt " + le32(16) + le16(1) +
           le16(channels) + le32(rate) + le32(rate * channels * 2) + le16(channels * 2) + le16(16) + "data" +
           le32(static_cast<unsigned>(data.size())) + data;
}

// A short 16-bit mono wave of a square tone.
inline std::string TinyWave(int milliseconds, int hertz)
{
    const int rate = 22050;
    std::vector<short> samples;
    for (int i = 0; i < rate * milliseconds / 1000; ++i)
        samples.push_back(static_cast<short>(8000 * ((i * hertz * 2 / rate) % 2 ? 1 : -1)));
    return WaveFile(samples, rate, 1);
}
