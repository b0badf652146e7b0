#include "core/question_picker.h"

#include <algorithm>

namespace kotoba {
namespace {

bool AnyUnused(const GameState& state, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (!state.UsedFlags[static_cast<std::size_t>(i)])
            return true;
    return false;
}

int UniformDraw(GameState& state, RandomSource& random)
{
    // Only a saved game edited by hand could ask more questions than the
    // bank holds; then the questions simply come round again.
    if (!AnyUnused(state, 1, state.TotalCount))
        std::fill(state.UsedFlags.begin(), state.UsedFlags.end(), false);
    int i;
    do
        i = random.Below(state.TotalCount) + 1;
    while (state.UsedFlags[static_cast<std::size_t>(i)]);
    return i;
}

}  // namespace

bool PickQuestion(GameState& state, RandomSource& random, const ProcessMessages& processMessages,
                  const std::function<bool()>& allQuestionsAlike)
{
    if (processMessages)
        processMessages();
    state.UsedFlags.resize(static_cast<std::size_t>(state.TotalCount) + 1, false);

    int i;
    bool lastOwnDrawn = false;
    const int firstOwn = state.BuiltInCount + 1;
    if (allQuestionsAlike()) {
        i = UniformDraw(state, random);
    } else if (state.OwnUsedCount < state.OwnCount && AnyUnused(state, firstOwn, state.TotalCount)) {
        do
            i = firstOwn + random.Below(state.OwnCount);
        while (state.UsedFlags[static_cast<std::size_t>(i)]);
        ++state.OwnUsedCount;
        lastOwnDrawn = state.OwnUsedCount == state.OwnCount;
    } else {
        i = UniformDraw(state, random);
    }
    state.UsedFlags[static_cast<std::size_t>(i)] = true;
    state.Answer = state.Bank[static_cast<std::size_t>(i)];
    return lastOwnDrawn;
}

}  // namespace kotoba
