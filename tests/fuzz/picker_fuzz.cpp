// Any bank, any used questions, any setting: the picker ends, asks no text
// twice and keeps its count of own questions.
#include <algorithm>
#include <set>

#include "core/question_bank.h"
#include "core/question_picker.h"
#include "fuzz_support.h"

namespace {

bool AnyOwnUnused(const kotoba::GameState& state)
{
    for (int i = state.BuiltInCount + 1; i <= state.TotalCount; ++i)
        if (!state.UsedFlags[static_cast<std::size_t>(i)])
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    kotoba::GameState state;
    state.BuiltInCount = kotoba::kBuiltInCount;
    kotoba::BuildBank(state, [] {});
    const std::uint8_t ownByte = input.Byte();
    const int own = ownByte % 80;
    // From 80 on, the same byte lays repeats into mondai.txt: lines that are
    // built-in proverbs (1), lines given twice (2), or both (3).
    const int repeats = ownByte / 80;
    for (int j = 0; j < own; ++j) {
        std::u16string line = u"じさく" + kotoba::DecimalText(j);
        if ((repeats & 1) && j % 3 == 0)
            line = state.Bank[1 + static_cast<std::size_t>(j * 37 % kotoba::kBuiltInCount)];
        else if ((repeats & 2) && j % 3 == 1)
            line = state.Bank.back();
        state.Bank.push_back(line);
    }
    state.OwnCount = own;
    state.TotalCount = kotoba::kBuiltInCount + own;
    kotoba::ClearUsedFlags(state);
    // Some questions already asked, and a count the preferring draws made.
    const int used = input.Byte() % 60;
    for (int k = 0; k < used; ++k)
        state.UsedFlags[1 + static_cast<std::size_t>((input.Byte() * 7 + k * 13) % state.TotalCount)] = true;
    state.OwnUsedCount = own ? input.Byte() % (own + 1) : 0;
    const std::uint8_t settings = input.Byte();

    // At most 120 indices are used here, and the repeats (at most one index
    // for each own question) never use up the rest: no text comes round again.
    std::set<std::u16string> asked;
    FuzzRandom random(input);
    for (int question = 0; question < 60; ++question) {
        const bool allAlike = (settings >> (question % 8)) & 1;
        auto before = state.UsedFlags;
        const int ownUsedBefore = state.OwnUsedCount;
        const bool last = kotoba::PickQuestion(state, random, {}, [&] { return allAlike; });
        int chosen = 0;
        int newlyUsedOwn = 0;
        for (int i = 1; i <= state.TotalCount; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            if (!state.UsedFlags[at] || before[at])
                continue;
            newlyUsedOwn += i > kotoba::kBuiltInCount;
            // One index is the question; any other the draw used up repeats a text asked before.
            if (state.Bank[at] == state.Answer && !asked.count(state.Answer)) {
                FUZZ_REQUIRE(chosen == 0);
                chosen = i;
            } else {
                FUZZ_REQUIRE(asked.count(state.Bank[at]) == 1);
            }
        }
        FUZZ_REQUIRE(chosen != 0);
        FUZZ_REQUIRE(asked.insert(state.Answer).second);
        const int counted = state.OwnUsedCount - ownUsedBefore;
        FUZZ_REQUIRE(counted >= 0 && counted <= newlyUsedOwn);
        FUZZ_REQUIRE(!allAlike || counted == 0);
        // While own questions come first and are not all counted, every own
        // question a draw uses up, asked or skipped as a repeat, counts.
        if (!allAlike && state.OwnUsedCount < state.OwnCount)
            FUZZ_REQUIRE(counted == newlyUsedOwn);
        FUZZ_REQUIRE(state.OwnUsedCount <= std::max(state.OwnCount, ownUsedBefore));
        FUZZ_REQUIRE(!last || state.OwnUsedCount == state.OwnCount);
        FUZZ_REQUIRE(last == (counted > 0 && state.OwnUsedCount == state.OwnCount));
        // Preferring own questions gives way to a built-in one only once they are gone.
        if (!allAlike && chosen <= kotoba::kBuiltInCount)
            FUZZ_REQUIRE(state.OwnUsedCount >= state.OwnCount || !AnyOwnUnused(state));
    }
    return 0;
}
