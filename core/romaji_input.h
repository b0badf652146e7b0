#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// Romaji typed into the entry box becomes hiragana as it is typed, the way a
// Japanese input method with no conversion step does it, so the game can be
// played on any keyboard without one.
//
// The input keeps no state of its own: the letters not yet turned into kana
// (k, ky, ts, n…) are the Latin letters at the end of the text before the
// cursor, visible in the box, as far as a spelling can still grow from them.
// Each keystroke takes that text and gives it back as it reads after the key.

// Backspace: the last character shown goes, a kana or a pending letter.
inline constexpr char16_t kBackspaceKey = u'\b';
// Enter: a pending lone n becomes ん, as an input method's commit makes it.
inline constexpr char16_t kCommitKey = u'\r';

// The keys the romaji input takes besides Backspace and Enter: Latin
// letters (ASCII or full-width, either case), '-' for ー and '\'' after n.
bool IsRomajiKey(char16_t key);

// `before` (the text before the cursor) as it reads after `key`: a romaji
// key, kBackspaceKey or kCommitKey. Letters count in lower case; a pending
// letter that no spelling can complete any more stays as it was typed.
std::u16string TypeRomaji(std::u16string_view before, char16_t key);

// An answer with a Latin letter in it (an own question such as "ABC") is
// typed as it is: the romaji input stays off for it.
bool ContainsLatinLetter(std::u16string_view text);

}  // namespace kotoba
