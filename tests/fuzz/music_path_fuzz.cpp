// Any music-path file gives one clean line, and any music file is read
// without harm.
#include "media/midi_file.h"
#include "media/music_path_file.h"
#include "fuzz_support.h"

// Gives the same bytes to the line reader and the MIDI reader. The line must be a prefix of the
// input that stops at the first CR, LF or NUL, or at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string line = kotoba::FirstLine(text);
    FUZZ_REQUIRE(text.compare(0, line.size(), line) == 0);
    // The explicit length keeps the NUL in the set; without it the string would end there.
    FUZZ_REQUIRE(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
    FUZZ_REQUIRE(line.size() == text.size() || text[line.size()] == '\r' || text[line.size()] == '\n' ||
                 text[line.size()] == '\0');

    if (const auto facts = kotoba::ReadMidiFacts(text)) {
        FUZZ_REQUIRE(facts->tracks >= 1);
        FUZZ_REQUIRE(facts->lengthTicks >= 0);
        FUZZ_REQUIRE(facts->format >= 0 && facts->format <= 2);
    }
    return 0;
}
