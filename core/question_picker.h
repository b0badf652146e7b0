#pragma once

#include <functional>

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
bool PickQuestion(GameState& state, RandomSource& random, const ProcessMessages& processMessages,
                  const std::function<bool()>& allQuestionsAlike);

}  // namespace kotoba
