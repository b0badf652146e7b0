#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// A key that puts texts in あいうえお order when its keys are compared as
// sequences of units, as a Japanese dictionary orders its words:
// - kana first, by their sound in the order of the fifty-sound table:
//   hiragana and katakana alike, small kana (っ, ゃ) as their full size,
//   voiced and half-voiced kana (が, ぱ) as their plain kana (か, は);
// - only between texts that are otherwise the same does the small kana come
//   before the full one, the plain kana before the voiced, the voiced before
//   the half-voiced, and hiragana before katakana;
// - every other character (kanji, Latin letters, digits, the long-vowel mark
//   ー, spaces) comes after all kana, in the order of its code.
std::u32string AiueoSortKey(std::u16string_view text);

}  // namespace kotoba
