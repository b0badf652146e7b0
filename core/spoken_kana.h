#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// The characters of a shuffled question one by one, as a screen reader
// spells a word, so that a listener can rebuild the proverb: each kana alone,
// parted by the Japanese comma a voice pauses at. A kana that a voice would
// run into its neighbour or not say alone is named instead: a small kana is
// ちいさい and its full-size letter, the long-vowel mark is のばすぼう, and a
// space (a question may hold one) is くうはく.
std::u16string SpelledKana(std::u16string_view text);

}  // namespace kotoba
