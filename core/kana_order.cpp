#include "core/kana_order.h"

namespace kotoba {
namespace {

constexpr char16_t kFirstHiragana = u'ぁ';   // U+3041
constexpr char16_t kLastHiragana = u'ゖ';    // U+3096
constexpr char16_t kFirstKatakana = u'ァ';   // U+30A1
constexpr char16_t kLastKatakana = u'ヺ';    // U+30FA
constexpr char16_t kKatakanaOffset = kFirstKatakana - kFirstHiragana;

bool IsKana(char16_t c)
{
    return (c >= kFirstHiragana && c <= kLastHiragana) || (c >= kFirstKatakana && c <= kLastKatakana);
}

// The hiragana of a kana; ヷ ヸ ヹ ヺ have none of their own and become わ ゐ ゑ を
// with their voicing.
char16_t AsHiragana(char16_t c)
{
    if (c >= u'ヷ' && c <= u'ヺ')
        return static_cast<char16_t>(u'わ' + (c - u'ヷ'));
    if (c >= kFirstKatakana && c <= u'ヶ')
        return static_cast<char16_t>(c - kKatakanaOffset);
    return c;
}

// The kana's full-size, unvoiced form. Hiragana in the order of their codes
// already follow the fifty-sound table, each small kana right before its
// full one and each voiced kana right after its plain one.
char16_t PlainKana(char16_t hiragana)
{
    const char16_t c = hiragana;
    switch (c) {
    case u'ぁ': case u'ぃ': case u'ぅ': case u'ぇ': case u'ぉ':
    case u'っ': case u'ゃ': case u'ゅ': case u'ょ': case u'ゎ':
        return static_cast<char16_t>(c + 1);
    case u'ゔ':
        return u'う';
    case u'ゕ':
        return u'か';
    case u'ゖ':
        return u'け';
    default:
        break;
    }
    if (c >= u'か' && c <= u'ぢ')  // か が き ぎ ... ち ぢ
        return static_cast<char16_t>(c - (c - u'か') % 2);
    if (c >= u'つ' && c <= u'ど')  // つ づ て で と ど
        return static_cast<char16_t>(c - (c - u'つ') % 2);
    if (c >= u'は' && c <= u'ぽ')  // は ば ぱ ひ び ぴ ... ほ ぼ ぽ
        return static_cast<char16_t>(c - (c - u'は') % 3);
    return c;
}

}  // namespace

std::u32string AiueoSortKey(std::u16string_view text)
{
    // After all kana: the code of any other character, lifted above them.
    constexpr char32_t kOthers = 0x10000;
    std::u32string key;
    key.reserve(text.size() * 3 + 2);
    for (char16_t c : text)
        key += IsKana(c) ? static_cast<char32_t>(PlainKana(AsHiragana(c))) : kOthers + c;
    key += U'\0';
    for (char16_t c : text)
        key += IsKana(c) ? static_cast<char32_t>(AsHiragana(c)) : kOthers + c;
    key += U'\0';
    for (char16_t c : text)
        key += c;
    return key;
}

}  // namespace kotoba
