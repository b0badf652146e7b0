#include "core/question_bank.h"

namespace kotoba {

const std::array<std::u16string_view, kBuiltInCount>& BuiltInProverbs()
{
    static constexpr std::array<std::u16string_view, kBuiltInCount> proverbs = {
#include "core/builtin_proverbs.inc"
    };
    return proverbs;
}

void BuildBank(GameState& state, const std::function<void()>& loadOwnQuestions)
{
    state.TotalCount = state.BuiltInCount;
    loadOwnQuestions();
    ClearUsedFlags(state);
    state.Bank.resize(static_cast<std::size_t>(state.TotalCount) + 1);
    const auto& proverbs = BuiltInProverbs();
    for (int i = 1; i <= state.BuiltInCount && i <= kBuiltInCount; ++i)
        state.Bank[static_cast<std::size_t>(i)] = std::u16string(proverbs[static_cast<std::size_t>(i - 1)]);
}

void ClearUsedFlags(GameState& state)
{
    state.UsedFlags.assign(static_cast<std::size_t>(state.TotalCount) + 1, false);
    state.AskedTexts.clear();
}

}  // namespace kotoba
