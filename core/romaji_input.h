#pragma once

#include <string>
#include <string_view>

namespace kotoba {

// Romaji typed into the entry box becomes hiragana as it is typed, the way a
// Japanese input method with no conversion step does it, so the game can be
// played on any keyboard without one.
//
// The input keeps no state of its own: the letters not yet turned into kana
// (k, ky, ts, t', n…) are Latin letters at the end of the text before the
// cursor, visible in the box: the spelling still open when the letters there
// are read as they were typed. Each keystroke takes that text and gives it
// back as it reads after the key. A key that no spelling can take after the
// pending letters begins a spelling of its own and leaves them as they were,
// as an input method does.

// Backspace: the last character shown goes, a kana or a pending letter.
inline constexpr char16_t kBackspaceKey = u'\b';
// Enter: a pending lone n becomes ん, as an input method's commit makes it.
inline constexpr char16_t kCommitKey = u'\r';

// The keys romaji is spelled with: Latin letters (ASCII or full-width,
// either case), '-' for ー and '\'' after n.
bool IsRomajiKey(char16_t key);

// Every key the romaji input takes besides Backspace and Enter: the romaji
// keys and the other printable keys of a keyboard (ASCII and full-width).
// Of these, , . [ ] ~ give 、。「」〜 and the rest (digits, the space…) go in as
// they are; every one of them makes a pending n ん.
bool IsTypingKey(char16_t key);

// `before` (the text before the cursor) as it reads after `key`: a typing
// key, kBackspaceKey or kCommitKey. Letters count in lower case; pending
// letters that no spelling can complete any more stay as they were typed.
std::u16string TypeRomaji(std::u16string_view before, char16_t key);

// The keys that give a Japanese mark (- , . [ ] ~) go in as they are typed
// when the answer holds that ASCII mark itself (an own question such as
// "1,000えん"), so that every answer can still be typed.
bool KeepsMarkAsTyped(std::u16string_view answer, char16_t key);

// `before` as it reads after a mark key that goes in as typed: a pending n
// becomes ん, as before any other key that is not a letter.
std::u16string TypeMarkAsTyped(std::u16string_view before, char16_t key);

// An answer with a Latin letter in it (an own question such as "ABC") is
// typed as it is: the romaji input stays off for it.
bool ContainsLatinLetter(std::u16string_view text);

}  // namespace kotoba
