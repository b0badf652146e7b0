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

bool Used(const GameState& state, int i)
{
    return state.UsedFlags[static_cast<std::size_t>(i)];
}

bool AlreadyAsked(const GameState& state, int i)
{
    return state.AskedTexts.count(state.Bank[static_cast<std::size_t>(i)]) > 0;
}

int UniformDraw(GameState& state, RandomSource& random)
{
    for (;;) {
        // Only a saved game edited by hand could ask more questions than the
        // bank holds; then the questions, and their texts, simply come round
        // again.
        if (!AnyUnused(state, 1, state.TotalCount)) {
            std::fill(state.UsedFlags.begin(), state.UsedFlags.end(), false);
            state.AskedTexts.clear();
        }
        int i;
        do
            i = random.Below(state.TotalCount) + 1;
        while (Used(state, i));
        if (!AlreadyAsked(state, i))
            return i;
        // A repeat is used up without being asked, and the draw goes on.
        state.UsedFlags[static_cast<std::size_t>(i)] = true;
    }
}

// The first of `due` not used and not asked in this game, or 0.
int DueDraw(const GameState& state, const std::vector<int>& due)
{
    for (int i : due)
        if (!Used(state, i) && !AlreadyAsked(state, i))
            return i;
    return 0;
}

}  // namespace

bool PickQuestion(GameState& state, RandomSource& random, const ProcessMessages& processMessages,
                  const std::function<bool()>& allQuestionsAlike, const DueQuestions& dueFirst)
{
    if (processMessages)
        processMessages();
    state.UsedFlags.resize(static_cast<std::size_t>(state.TotalCount) + 1, false);

    int i = 0;
    bool lastOwnDrawn = false;
    const int firstOwn = state.BuiltInCount + 1;
    if (!allQuestionsAlike()) {
        while (i == 0 && state.OwnUsedCount < state.OwnCount && AnyUnused(state, firstOwn, state.TotalCount)) {
            int own;
            do
                own = firstOwn + random.Below(state.OwnCount);
            while (Used(state, own));
            // An own question skipped as a repeat is used up by this draw all
            // the same: it counts, so that the choice is locked once the own
            // questions are all gone.
            ++state.OwnUsedCount;
            lastOwnDrawn = state.OwnUsedCount == state.OwnCount;
            if (AlreadyAsked(state, own))
                state.UsedFlags[static_cast<std::size_t>(own)] = true;
            else
                i = own;
        }
    }
    if (i == 0 && dueFirst)
        i = DueDraw(state, dueFirst());
    if (i == 0)
        i = UniformDraw(state, random);
    state.UsedFlags[static_cast<std::size_t>(i)] = true;
    state.Answer = state.Bank[static_cast<std::size_t>(i)];
    state.AskedTexts.insert(state.Answer);
    return lastOwnDrawn;
}

}  // namespace kotoba
