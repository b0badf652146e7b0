#pragma once

#include <functional>
#include <vector>

#include "core/game_state.h"
#include "core/random_source.h"
#include "core/shuffler.h"

namespace kotoba {

// Draws the next question of the game: an index not asked yet, at random
// among all questions or, while own questions come first, among the own
// questions not used yet. Marks it used and makes it the Answer. A game
// never asks the same text twice: an index whose text was asked already is
// marked used and the draw goes on. `allQuestionsAlike` is the player's
// setting, read after the waiting messages have been handled. Returns true
// when this draw used up the last own question while own questions came
// first (asked, or skipped as a repeat).
//
// `dueFirst`, when given, is asked at every draw that would be uniform: the
// bank indices (1..TotalCount) of the questions due for review, in the order
// they should come (復習 > 期限の来たことわざを先に出す; empty while that is
// not chosen). The first of them this game has neither used nor asked is
// drawn instead, and the random source is not asked; with none left the draw
// is uniform.
using DueQuestions = std::function<std::vector<int>()>;
bool PickQuestion(GameState& state, RandomSource& random, const ProcessMessages& processMessages,
                  const std::function<bool()>& allQuestionsAlike, const DueQuestions& dueFirst = {});

}  // namespace kotoba
