#include "core/question_bank.h"

#include <algorithm>
#include <iterator>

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

void PutFirstQuestions(GameState& state, std::vector<std::u16string> questions)
{
    const auto own = state.Bank.begin() + std::min<std::ptrdiff_t>(state.BuiltInCount + 1, std::ssize(state.Bank));
    const int count = static_cast<int>(questions.size());
    std::vector<std::u16string> bank(1);
    bank.reserve(questions.size() + static_cast<std::size_t>(state.OwnCount) + 1);
    std::move(questions.begin(), questions.end(), std::back_inserter(bank));
    std::move(own, state.Bank.end(), std::back_inserter(bank));
    state.BuiltInCount = count;
    state.Bank = std::move(bank);
    state.TotalCount = static_cast<int>(state.Bank.size()) - 1;
    ClearUsedFlags(state);
}

std::vector<std::u16string> BuiltInQuestions()
{
    return {BuiltInProverbs().begin(), BuiltInProverbs().end()};
}

void ClearUsedFlags(GameState& state)
{
    state.UsedFlags.assign(static_cast<std::size_t>(state.TotalCount) + 1, false);
    state.AskedTexts.clear();
}

}  // namespace kotoba
