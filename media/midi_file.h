#pragma once

#include <optional>
#include <string_view>

namespace kotoba {

struct MidiFacts {
    int format = 0;
    int tracks = 0;
    int ticksPerQuarter = 0;  // 0 for time-code timing
    long lengthTicks = 0;     // the latest end of any track
};

// Reads a Standard MIDI File's header and walks its tracks. Empty when the
// bytes are not a well-formed MIDI file.
std::optional<MidiFacts> ReadMidiFacts(std::string_view bytes);

}  // namespace kotoba
