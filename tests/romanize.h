#pragma once

// The keys a player presses to type a proverb in romaji, for the tests that
// type the built-in proverbs into the entry box.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace romanize {

// How a player types each kana: in Hepburn, or in Kunrei. Both take di and
// du for ぢ and づ and wo for を, as a keyboard must: Hepburn's own ji, zu
// and o would give じ, ず and お.
struct KanaSpelling {
    const char* hepburn;
    const char* kunrei;
};

inline const std::map<char16_t, KanaSpelling>& KanaSpellings()
{
    static const std::map<char16_t, KanaSpelling> table = {
        {u'あ', {"a", "a"}},     {u'い', {"i", "i"}},     {u'う', {"u", "u"}},     {u'え', {"e", "e"}},
        {u'お', {"o", "o"}},     {u'か', {"ka", "ka"}},   {u'き', {"ki", "ki"}},   {u'く', {"ku", "ku"}},
        {u'け', {"ke", "ke"}},   {u'こ', {"ko", "ko"}},   {u'が', {"ga", "ga"}},   {u'ぎ', {"gi", "gi"}},
        {u'ぐ', {"gu", "gu"}},   {u'げ', {"ge", "ge"}},   {u'ご', {"go", "go"}},   {u'さ', {"sa", "sa"}},
        {u'し', {"shi", "si"}},  {u'す', {"su", "su"}},   {u'せ', {"se", "se"}},   {u'そ', {"so", "so"}},
        {u'ざ', {"za", "za"}},   {u'じ', {"ji", "zi"}},   {u'ず', {"zu", "zu"}},   {u'ぜ', {"ze", "ze"}},
        {u'ぞ', {"zo", "zo"}},   {u'た', {"ta", "ta"}},   {u'ち', {"chi", "ti"}},  {u'つ', {"tsu", "tu"}},
        {u'て', {"te", "te"}},   {u'と', {"to", "to"}},   {u'だ', {"da", "da"}},   {u'ぢ', {"di", "di"}},
        {u'づ', {"du", "du"}},   {u'で', {"de", "de"}},   {u'ど', {"do", "do"}},   {u'な', {"na", "na"}},
        {u'に', {"ni", "ni"}},   {u'ぬ', {"nu", "nu"}},   {u'ね', {"ne", "ne"}},   {u'の', {"no", "no"}},
        {u'は', {"ha", "ha"}},   {u'ひ', {"hi", "hi"}},   {u'ふ', {"fu", "hu"}},   {u'へ', {"he", "he"}},
        {u'ほ', {"ho", "ho"}},   {u'ば', {"ba", "ba"}},   {u'び', {"bi", "bi"}},   {u'ぶ', {"bu", "bu"}},
        {u'べ', {"be", "be"}},   {u'ぼ', {"bo", "bo"}},   {u'ぱ', {"pa", "pa"}},   {u'ぴ', {"pi", "pi"}},
        {u'ぷ', {"pu", "pu"}},   {u'ぺ', {"pe", "pe"}},   {u'ぽ', {"po", "po"}},   {u'ま', {"ma", "ma"}},
        {u'み', {"mi", "mi"}},   {u'む', {"mu", "mu"}},   {u'め', {"me", "me"}},   {u'も', {"mo", "mo"}},
        {u'や', {"ya", "ya"}},   {u'ゆ', {"yu", "yu"}},   {u'よ', {"yo", "yo"}},   {u'ら', {"ra", "ra"}},
        {u'り', {"ri", "ri"}},   {u'る', {"ru", "ru"}},   {u'れ', {"re", "re"}},   {u'ろ', {"ro", "ro"}},
        {u'わ', {"wa", "wa"}},   {u'を', {"wo", "wo"}},   {u'ー', {"-", "-"}},
    };
    return table;
}

enum class Romanization { Hepburn, Kunrei };

// The keys that type `kana`: a syllable at a time, with the small ゃゅょ
// joined to the syllable before (Hepburn drops the y after sh, ch and j),
// っ as the next consonant doubled (tch in Hepburn), and ん as n, with an
// apostrophe before a vowel, y or n. A final ん is n and Enter in Hepburn,
// nn in Kunrei. '\r' stands for Enter.
inline std::string Romanize(std::u16string_view kana, Romanization style)
{
    const bool hepburn = style == Romanization::Hepburn;
    std::vector<std::string> syllables;  // "っ" and "ん" stay as markers
    for (std::size_t i = 0; i < kana.size(); ++i) {
        const char16_t c = kana[i];
        if (c == u'っ') {
            syllables.push_back("xtu-marker");
            continue;
        }
        if (c == u'ん') {
            syllables.push_back("n-marker");
            continue;
        }
        const auto found = KanaSpellings().find(c);
        if (found == KanaSpellings().end())
            return "no spelling for a kana";
        std::string syllable = hepburn ? found->second.hepburn : found->second.kunrei;
        if (i + 1 < kana.size() && (kana[i + 1] == u'ゃ' || kana[i + 1] == u'ゅ' || kana[i + 1] == u'ょ')) {
            const char vowel = kana[i + 1] == u'ゃ' ? 'a' : kana[i + 1] == u'ゅ' ? 'u' : 'o';
            syllable.pop_back();  // the i
            const bool dropsY = hepburn && (syllable == "sh" || syllable == "ch" || syllable == "j");
            syllable += dropsY ? std::string(1, vowel) : std::string("y") + vowel;
            ++i;
        }
        syllables.push_back(syllable);
    }
    std::string keys;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const std::string next = i + 1 < syllables.size() ? syllables[i + 1] : std::string();
        if (syllables[i] == "xtu-marker") {
            keys += hepburn && next.starts_with("ch") ? 't' : next[0];
        } else if (syllables[i] == "n-marker") {
            if (next.empty())
                keys += hepburn ? "n\r" : "nn";
            else if (std::string_view("aiueoyn").find(next[0]) != std::string_view::npos)
                keys += "n'";
            else
                keys += 'n';
        } else {
            keys += syllables[i];
        }
    }
    return keys;
}

}  // namespace romanize
