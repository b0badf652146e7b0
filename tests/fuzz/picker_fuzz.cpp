// Any bank, any used questions, any setting: the picker ends, asks no
// question twice and keeps its count of own questions.
#include <algorithm>

#include "core/question_bank.h"
#include "core/question_picker.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    kotoba::GameState state;
    state.BuiltInCount = kotoba::kBuiltInCount;
    kotoba::BuildBank(state, [] {});
    const int own = input.Byte() % 80;
    for (int j = 0; j < own; ++j)
        state.Bank.push_back(u"じさく" + kotoba::DecimalText(j));
    state.OwnCount = own;
    state.TotalCount = kotoba::kBuiltInCount + own;
    kotoba::ClearUsedFlags(state);
    // Some questions already asked, and a count the preferring draws made.
    const int used = input.Byte() % 60;
    for (int k = 0; k < used; ++k)
        state.UsedFlags[1 + static_cast<std::size_t>((input.Byte() * 7 + k * 13) % state.TotalCount)] = true;
    state.OwnUsedCount = own ? input.Byte() % (own + 1) : 0;
    const std::uint8_t settings = input.Byte();

    FuzzRandom random(input);
    for (int question = 0; question < 60; ++question) {
        const bool allAlike = (settings >> (question % 8)) & 1;
        auto before = state.UsedFlags;
        const int ownUsedBefore = state.OwnUsedCount;
        const bool last = kotoba::PickQuestion(state, random, {}, [&] { return allAlike; });
        int newlyUsed = 0;
        int chosen = 0;
        for (int i = 1; i <= state.TotalCount; ++i)
            if (state.UsedFlags[static_cast<std::size_t>(i)] && !before[static_cast<std::size_t>(i)]) {
                ++newlyUsed;
                chosen = i;
            }
        // At most 120 of at least 150 questions are ever used here: each draw marks one new.
        FUZZ_REQUIRE(newlyUsed == 1);
        FUZZ_REQUIRE(state.Answer == state.Bank[static_cast<std::size_t>(chosen)]);
        FUZZ_REQUIRE(state.OwnUsedCount == ownUsedBefore || state.OwnUsedCount == ownUsedBefore + 1);
        FUZZ_REQUIRE(state.OwnUsedCount <= std::max(state.OwnCount, ownUsedBefore));
        FUZZ_REQUIRE(!last || state.OwnUsedCount == state.OwnCount);
        if (state.OwnUsedCount == ownUsedBefore + 1)
            FUZZ_REQUIRE(chosen > kotoba::kBuiltInCount);
    }
    return 0;
}
