/*
 * Spells a text out for a voice, one character at a time with a comma between them. Small kana,
 * the long-vowel mark and spaces are replaced by words, and everything else passes through
 * unchanged. For example, きょう becomes き、ちいさいよ、う.
 */
#include "core/spoken_kana.h"

namespace kotoba {
namespace {

// The full-size kana of a small one, or 0.
char16_t FullSizeOf(char16_t c)
{
    // The 0 for any other character lets SpelledKana use the result directly as its test for a
    // small kana.
    switch (c) {
    case u'ぁ': return u'あ';
    case u'ぃ': return u'い';
    case u'ぅ': return u'う';
    case u'ぇ': return u'え';
    case u'ぉ': return u'お';
    case u'っ': return u'つ';
    case u'ゃ': return u'や';
    case u'ゅ': return u'ゆ';
    case u'ょ': return u'よ';
    case u'ゎ': return u'わ';
    case u'ゕ': return u'か';
    case u'ゖ': return u'け';
    case u'ァ': return u'ア';
    case u'ィ': return u'イ';
    case u'ゥ': return u'ウ';
    case u'ェ': return u'エ';
    case u'ォ': return u'オ';
    case u'ッ': return u'ツ';
    case u'ャ': return u'ヤ';
    case u'ュ': return u'ユ';
    case u'ョ': return u'ヨ';
    case u'ヮ': return u'ワ';
    case u'ヵ': return u'カ';
    case u'ヶ': return u'ケ';
    default: return 0;
    }
}

bool IsHighSurrogate(char16_t c)
{
    // These units are the first half of a surrogate pair.
    return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

std::u16string SpelledKana(std::u16string_view text)
{
    std::u16string spelled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every pass appends something, so an empty result means the first character, which gets
        // no comma before it.
        if (!spelled.empty())
            spelled += u'、';
        const char16_t c = text[i];
        if (const char16_t full = FullSizeOf(c)) {
            spelled += u"ちいさい";
            spelled += full;
        } else if (c == u'ー') {
            spelled += u"のばすぼう";
        } else if (c == u' ' || c == u'\u3000') {
            spelled += u"くうはく";
        } else {
            // Taking the second unit in the same pass keeps a comma from splitting the pair; a
            // high surrogate at the very end is copied alone.
            spelled += c;
            // A character outside the basic plane stays whole.
            if (IsHighSurrogate(c) && i + 1 < text.size())
                spelled += text[++i];
        }
    }
    return spelled;
}

}  // namespace kotoba
