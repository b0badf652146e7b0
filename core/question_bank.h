#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace kotoba {

// The built-in proverbs; element 0 is bank entry 1.
const std::array<std::u16string_view, kBuiltInCount>& BuiltInProverbs();

// Builds the bank at start-up: the own questions (through loadOwnQuestions,
// which may grow the bank) first, then the flags and the built-in proverbs at
// entries 1..BuiltInCount. BuiltInCount must be set before.
void BuildBank(GameState& state, const std::function<void()>& loadOwnQuestions);

// Makes `questions` the bank's first entries, 1..BuiltInCount: a question
// set's in place of the built-in proverbs, or the built-in proverbs again
// (BuiltInQuestions). The own questions stay, after them. Every question of
// the bank is then unused.
void PutFirstQuestions(GameState& state, std::vector<std::u16string> questions);
std::vector<std::u16string> BuiltInQuestions();

// Every game starts with no question used and no text asked.
void ClearUsedFlags(GameState& state);

}  // namespace kotoba
