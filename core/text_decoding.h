#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kotoba {

// The characters Japanese text is written with, beyond ASCII:
// - kana: hiragana U+3040-309F, katakana U+30A0-30FF (with ー and ・), the
//   katakana phonetic extensions U+31F0-31FF, half-width katakana U+FF61-FF9F
//   and the kana supplements U+1B000-1B16F;
// - kanji: the CJK unified ideographs U+4E00-9FFF and their extensions
//   (A: U+3400-4DBF; B and beyond: U+20000-3FFFF), the compatibility
//   ideographs U+F900-FAFF, radicals U+2E80-2FDF, strokes U+31C0-31EF and
//   kanbun marks U+3190-319F;
// - Japanese punctuation and signs: CJK symbols and punctuation U+3000-303F
//   (the ideographic space, 、。「」〜々〆), the enclosed CJK letters and
//   compatibility signs U+3200-33FF (㈱ ㊤ ㍉ ㎝), full-width forms
//   U+FF01-FF60 and U+FFE0-FFEE (！ Ａ ～ ￥), vertical forms U+FE10-FE1F and
//   U+FE30-FE4F, variation selectors U+FE00-FE0F;
// - the signs Japanese text borrows: ¢ £ ¥ § ¨ ¬ ° ± ´ ¶ × ÷, general
//   punctuation U+2010-2027 and U+2030-205E (― ‥ … ‘ ’ “ ” ※ ′ ″),
//   superscripts and currency signs U+2070-20CF, and U+2100-2BFF: letterlike
//   signs (℃ №), Roman numerals, arrows, mathematical signs, ① and the other
//   enclosed numbers, box drawing, shapes (○ △ □ ◎), ★ ♪ and the other
//   symbols; and the pictographs and emoji U+1F000-1FAFF.
// Not among them: letters of other alphabets (accented Latin, Greek,
// Cyrillic...), combining marks, Hangul, controls beyond ASCII, invisible
// format characters and the private use area.
bool IsJapaneseCharacter(char32_t code);

// Whether every character of `text` beyond ASCII is Japanese (a surrogate
// pair counts as the one character it stands for; a lone surrogate is not
// Japanese).
bool IsJapaneseText(std::u16string_view text);

// What a line's bytes say in one encoding.
enum class LineSense {
    Undecodable,  // not valid in the encoding
    Japanese,     // valid, and Japanese text as the encoding's reader defines it
    Foreign,      // valid, but not Japanese text
};

// Japanese Windows text (code page 932, with its NEC and IBM rows) to UTF-16.
// The mapping is glibc's "CP932", read once into a table, so that a file of
// millions of lines decodes quickly.
class Cp932Decoder {
public:
    Cp932Decoder();
    // Empty when the bytes are not valid code page 932.
    std::optional<std::u16string> Decode(std::string_view bytes) const;
    // Whether Decode would give text, without building it.
    bool Decodes(std::string_view bytes) const;
    // Every character of code page 932 comes from the Japanese standards, so
    // valid text is Japanese unless it holds a user-defined character (lead
    // bytes F0-F9, the private use area), which only a font made for it shows.
    LineSense Sense(std::string_view bytes) const;

private:
    const std::u16string& table_;  // by byte, or by lead byte * 256 + trail byte; 0 where invalid
};

// Whether decoded code page 932 text is Japanese as Cp932Decoder::Sense
// judges it: it holds no character of the private use area.
bool IsJapaneseCp932Text(std::u16string_view text);

// Strict UTF-8 to UTF-16: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Whether DecodeUtf8 would give text, without building it.
bool IsUtf8(std::string_view bytes);

// UTF-8 text is Japanese when IsJapaneseText holds for it.
LineSense SenseOfUtf8(std::string_view bytes);

}  // namespace kotoba
