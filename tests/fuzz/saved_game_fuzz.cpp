// Any record.dat reads back into exactly the bytes it holds.
#include <cstring>

#include "core/saved_game.h"
#include "fuzz_support.h"

// Lays the input over a known record: bytes the file reaches must come from it, the rest from the
// old record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    kotoba::SavedGameImage image{11, 22, 33, 44, 55};
    const auto before = kotoba::EncodeSavedGame(image);
    kotoba::OverlaySavedGame(image, file);
    const auto after = kotoba::EncodeSavedGame(image);
    for (std::size_t i = 0; i < kotoba::kSavedGameBytes; ++i)
        FUZZ_REQUIRE(after[i] == (i < size ? data[i] : before[i]));

    const bool offered = kotoba::OffersResume(image);
    // The score may be at most 120 for each completed question: with 23 completed, 2760 is offered
    // and 2761 is not.
    FUZZ_REQUIRE(offered == (image.Completed >= 1 && image.Completed <= 49 && image.Level >= -1 && image.Level <= 1 &&
                             image.Score >= 0 && image.Score <= 120 * image.Completed));
    return 0;
}
