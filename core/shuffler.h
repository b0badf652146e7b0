#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/random_source.h"

namespace kotoba {

// Lets the window handle what is waiting (paints, keys, timer ticks).
using ProcessMessages = std::function<void()>;

// ん, を, small ょ, ゅ, ゃ, っ and their katakana: a puzzle never starts with
// one of them when that can be avoided.
bool IsNoLeadChar(char16_t c);

// At least 3 units, not all the same: anything else has no other order.
bool CanBeShuffled(std::u16string_view answer);

// A new order of the answer's characters that differs from it: all but two
// positions are drawn at random, the two left over follow in their own
// order. Between attempts the window handles its messages. An answer that
// cannot be shuffled comes back as it is.
std::u16string DrawShuffle(std::u16string answer, RandomSource& random, const ProcessMessages& processMessages);

// Moves the first character outside the no-lead set (after the first) to the
// front, unless that gives the answer back; unchanged when no move works.
std::u16string FixLeadingKana(std::u16string_view answer, std::u16string_view shuffled);

// DrawShuffle, then FixLeadingKana when the result starts with a no-lead character.
std::u16string ShuffleAnswer(std::u16string answer, RandomSource& random, const ProcessMessages& processMessages);

}  // namespace kotoba
