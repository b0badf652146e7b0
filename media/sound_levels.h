#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace kotoba {

// How loud a stretch of 16-bit sound is, in decibels below full scale, where
// full scale is 32768 (a full-scale square wave is 0 dBFS RMS).
struct SoundLevels {
    double rms = 0;   // 0 .. 1
    int peak = 0;     // largest magnitude, 0 .. 32768
    std::size_t clipped = 0;  // samples standing at either end of the range
    std::size_t samples = 0;

    static double Dbfs(double fraction) { return fraction > 0 ? 20 * std::log10(fraction) : -INFINITY; }
    double RmsDbfs() const { return Dbfs(rms); }
    double PeakDbfs() const { return Dbfs(peak / 32768.0); }
};

// Interleaved channels count alike: the cues are the same on both sides and
// the music's sides are heard together.
inline SoundLevels MeasureLevels(std::span<const std::int16_t> sound)
{
    SoundLevels levels;
    double sum = 0;
    for (const std::int16_t s : sound) {
        sum += static_cast<double>(s) * s;
        levels.peak = std::max(levels.peak, std::abs(static_cast<int>(s)));
        if (s == INT16_MAX || s == INT16_MIN)
            ++levels.clipped;
    }
    levels.samples = sound.size();
    if (!sound.empty())
        levels.rms = std::sqrt(sum / static_cast<double>(sound.size())) / 32768.0;
    return levels;
}

}  // namespace kotoba
