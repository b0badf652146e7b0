#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/game_state.h"

namespace kotoba {

// The built-in proverbs; element 0 is bank entry 1.
const std::array<std::u16string_view, kBuiltInCount>& BuiltInProverbs();

// Builds the bank at start-up: the own questions (through loadOwnQuestions,
// which may grow the bank) first, then the flags and the built-in proverbs at
// entries 1..BuiltInCount. BuiltInCount must be set before.
void BuildBank(GameState& state, const std::function<void()>& loadOwnQuestions);

// Every game starts with no question used and no text asked.
void ClearUsedFlags(GameState& state);

}  // namespace kotoba
