#include "core/romaji_input.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace kotoba {

namespace {

struct Spelling {
    std::string_view romaji;
    std::u16string_view kana;
};

// Every spelling that Japanese input methods commonly accept: Hepburn,
// Kunrei and Nihon-shiki side by side, small kana after x or l. No spelling
// starts another one, so a finished spelling turns into kana at once.
constexpr Spelling kSpellings[] = {
    {"a", u"あ"}, {"i", u"い"}, {"u", u"う"}, {"e", u"え"}, {"o", u"お"},

    {"ka", u"か"}, {"ki", u"き"}, {"ku", u"く"}, {"ke", u"け"}, {"ko", u"こ"},
    {"kya", u"きゃ"}, {"kyi", u"きぃ"}, {"kyu", u"きゅ"}, {"kye", u"きぇ"}, {"kyo", u"きょ"},
    {"ca", u"か"}, {"ci", u"し"}, {"cu", u"く"}, {"ce", u"せ"}, {"co", u"こ"},
    {"qa", u"くぁ"}, {"qi", u"くぃ"}, {"qu", u"く"}, {"qe", u"くぇ"}, {"qo", u"くぉ"},
    {"ga", u"が"}, {"gi", u"ぎ"}, {"gu", u"ぐ"}, {"ge", u"げ"}, {"go", u"ご"},
    {"gya", u"ぎゃ"}, {"gyi", u"ぎぃ"}, {"gyu", u"ぎゅ"}, {"gye", u"ぎぇ"}, {"gyo", u"ぎょ"},
    {"gwa", u"ぐぁ"},

    {"sa", u"さ"}, {"si", u"し"}, {"shi", u"し"}, {"su", u"す"}, {"se", u"せ"}, {"so", u"そ"},
    {"sha", u"しゃ"}, {"shu", u"しゅ"}, {"she", u"しぇ"}, {"sho", u"しょ"},
    {"sya", u"しゃ"}, {"syi", u"しぃ"}, {"syu", u"しゅ"}, {"sye", u"しぇ"}, {"syo", u"しょ"},
    {"za", u"ざ"}, {"zi", u"じ"}, {"ji", u"じ"}, {"zu", u"ず"}, {"ze", u"ぜ"}, {"zo", u"ぞ"},
    {"ja", u"じゃ"}, {"ju", u"じゅ"}, {"je", u"じぇ"}, {"jo", u"じょ"},
    {"zya", u"じゃ"}, {"zyi", u"じぃ"}, {"zyu", u"じゅ"}, {"zye", u"じぇ"}, {"zyo", u"じょ"},
    {"jya", u"じゃ"}, {"jyi", u"じぃ"}, {"jyu", u"じゅ"}, {"jye", u"じぇ"}, {"jyo", u"じょ"},

    {"ta", u"た"}, {"ti", u"ち"}, {"chi", u"ち"}, {"tu", u"つ"}, {"tsu", u"つ"}, {"te", u"て"}, {"to", u"と"},
    {"cha", u"ちゃ"}, {"chu", u"ちゅ"}, {"che", u"ちぇ"}, {"cho", u"ちょ"},
    {"tya", u"ちゃ"}, {"tyi", u"ちぃ"}, {"tyu", u"ちゅ"}, {"tye", u"ちぇ"}, {"tyo", u"ちょ"},
    {"cya", u"ちゃ"}, {"cyi", u"ちぃ"}, {"cyu", u"ちゅ"}, {"cye", u"ちぇ"}, {"cyo", u"ちょ"},
    {"tsa", u"つぁ"}, {"tsi", u"つぃ"}, {"tse", u"つぇ"}, {"tso", u"つぉ"},
    {"tha", u"てゃ"}, {"thi", u"てぃ"}, {"thu", u"てゅ"}, {"the", u"てぇ"}, {"tho", u"てょ"},
    {"twu", u"とぅ"},
    {"da", u"だ"}, {"di", u"ぢ"}, {"du", u"づ"}, {"de", u"で"}, {"do", u"ど"},
    {"dya", u"ぢゃ"}, {"dyi", u"ぢぃ"}, {"dyu", u"ぢゅ"}, {"dye", u"ぢぇ"}, {"dyo", u"ぢょ"},
    {"dha", u"でゃ"}, {"dhi", u"でぃ"}, {"dhu", u"でゅ"}, {"dhe", u"でぇ"}, {"dho", u"でょ"},
    {"dwu", u"どぅ"},

    {"na", u"な"}, {"ni", u"に"}, {"nu", u"ぬ"}, {"ne", u"ね"}, {"no", u"の"},
    {"nya", u"にゃ"}, {"nyi", u"にぃ"}, {"nyu", u"にゅ"}, {"nye", u"にぇ"}, {"nyo", u"にょ"},
    {"nn", u"ん"}, {"n'", u"ん"}, {"xn", u"ん"},

    {"ha", u"は"}, {"hi", u"ひ"}, {"hu", u"ふ"}, {"fu", u"ふ"}, {"he", u"へ"}, {"ho", u"ほ"},
    {"hya", u"ひゃ"}, {"hyi", u"ひぃ"}, {"hyu", u"ひゅ"}, {"hye", u"ひぇ"}, {"hyo", u"ひょ"},
    {"fa", u"ふぁ"}, {"fi", u"ふぃ"}, {"fe", u"ふぇ"}, {"fo", u"ふぉ"},
    {"fya", u"ふゃ"}, {"fyu", u"ふゅ"}, {"fyo", u"ふょ"},
    {"ba", u"ば"}, {"bi", u"び"}, {"bu", u"ぶ"}, {"be", u"べ"}, {"bo", u"ぼ"},
    {"bya", u"びゃ"}, {"byi", u"びぃ"}, {"byu", u"びゅ"}, {"bye", u"びぇ"}, {"byo", u"びょ"},
    {"pa", u"ぱ"}, {"pi", u"ぴ"}, {"pu", u"ぷ"}, {"pe", u"ぺ"}, {"po", u"ぽ"},
    {"pya", u"ぴゃ"}, {"pyi", u"ぴぃ"}, {"pyu", u"ぴゅ"}, {"pye", u"ぴぇ"}, {"pyo", u"ぴょ"},
    {"va", u"ゔぁ"}, {"vi", u"ゔぃ"}, {"vu", u"ゔ"}, {"ve", u"ゔぇ"}, {"vo", u"ゔぉ"},

    {"ma", u"ま"}, {"mi", u"み"}, {"mu", u"む"}, {"me", u"め"}, {"mo", u"も"},
    {"mya", u"みゃ"}, {"myi", u"みぃ"}, {"myu", u"みゅ"}, {"mye", u"みぇ"}, {"myo", u"みょ"},
    {"ya", u"や"}, {"yu", u"ゆ"}, {"ye", u"いぇ"}, {"yo", u"よ"},
    {"ra", u"ら"}, {"ri", u"り"}, {"ru", u"る"}, {"re", u"れ"}, {"ro", u"ろ"},
    {"rya", u"りゃ"}, {"ryi", u"りぃ"}, {"ryu", u"りゅ"}, {"rye", u"りぇ"}, {"ryo", u"りょ"},
    {"wa", u"わ"}, {"wi", u"うぃ"}, {"we", u"うぇ"}, {"wo", u"を"}, {"wyi", u"ゐ"}, {"wye", u"ゑ"},

    {"xa", u"ぁ"}, {"xi", u"ぃ"}, {"xu", u"ぅ"}, {"xe", u"ぇ"}, {"xo", u"ぉ"},
    {"la", u"ぁ"}, {"li", u"ぃ"}, {"lu", u"ぅ"}, {"le", u"ぇ"}, {"lo", u"ぉ"},
    {"xya", u"ゃ"}, {"xyu", u"ゅ"}, {"xyo", u"ょ"}, {"lya", u"ゃ"}, {"lyu", u"ゅ"}, {"lyo", u"ょ"},
    {"xtu", u"っ"}, {"xtsu", u"っ"}, {"ltu", u"っ"}, {"ltsu", u"っ"},
    {"xwa", u"ゎ"}, {"lwa", u"ゎ"},

    {"-", u"ー"},
};

struct SpellingTable {
    std::unordered_map<std::string_view, std::u16string_view> kana;
    // What a spelling starts with, short of the whole spelling: a tail that
    // more letters may still complete.
    std::unordered_set<std::string_view> starts;
    std::size_t longest = 0;
};

const SpellingTable& Spellings()
{
    static const SpellingTable table = [] {
        SpellingTable t;
        for (const Spelling& s : kSpellings) {
            t.kana.emplace(s.romaji, s.kana);
            for (std::size_t n = 1; n < s.romaji.size(); ++n)
                t.starts.insert(s.romaji.substr(0, n));
            t.longest = std::max(t.longest, s.romaji.size());
        }
        return t;
    }();
    return table;
}

// A Latin letter as the spellings know it (lower-case ASCII), or 0.
char FoldLetter(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char>(c);
    if (c >= u'A' && c <= u'Z')
        return static_cast<char>(c - u'A' + 'a');
    if (c >= 0xFF41 && c <= 0xFF5A)  // full-width ａ..ｚ
        return static_cast<char>(c - 0xFF41 + 'a');
    if (c >= 0xFF21 && c <= 0xFF3A)  // full-width Ａ..Ｚ
        return static_cast<char>(c - 0xFF21 + 'a');
    return 0;
}

// What a key or a character of the text is to the spellings; anything that
// is neither a letter nor '-' nor '\'' matches none.
char SpellingChar(char16_t c)
{
    if (const char letter = FoldLetter(c))
        return letter;
    if (c == u'-' || c == u'\'')
        return static_cast<char>(c);
    return '\x01';
}

bool DoublesToSmallTsu(char c)
{
    return c >= 'a' && c <= 'z' && std::string_view("aiueon").find(c) == std::string_view::npos;
}

// The pending letters `shown` and the key after them as kana, left to
// right: a finished spelling becomes its kana; a lone n before anything but a
// vowel, y or n becomes ん; a doubled consonant (or the t of tch) becomes っ;
// a letter that no spelling can take any more stays as it is.
std::u16string Convert(std::u16string_view shown)
{
    const SpellingTable& table = Spellings();
    std::string folded;
    folded.reserve(shown.size());
    for (char16_t c : shown)
        folded += SpellingChar(c);

    std::u16string out;
    std::size_t i = 0;
    while (i < folded.size()) {
        const std::string_view rest = std::string_view(folded).substr(i);
        bool spelled = false;
        for (std::size_t n = std::min(table.longest, rest.size()); n > 0 && !spelled; --n) {
            if (const auto found = table.kana.find(rest.substr(0, n)); found != table.kana.end()) {
                out += found->second;
                i += n;
                spelled = true;
            }
        }
        if (spelled)
            continue;
        if (table.starts.contains(rest)) {
            out += shown.substr(i);
            break;
        }
        const char c = rest[0];
        if (c == 'n')
            out += u'ん';
        else if (rest.size() >= 2 && ((rest[1] == c && DoublesToSmallTsu(c)) || (c == 't' && rest[1] == 'c')))
            out += u'っ';
        else
            out += shown[i];
        ++i;
    }
    return out;
}

// The pending letters at the end of `before`: the longest run of letters
// there that a spelling can still grow from. Letters before it stay as they
// are, so Latin text that was never typed as romaji is not turned into kana.
std::size_t PendingLength(std::u16string_view before)
{
    const SpellingTable& table = Spellings();
    std::string folded;
    std::size_t longest = 0;
    for (std::size_t n = 1; n < table.longest && n <= before.size(); ++n) {
        const char letter = FoldLetter(before[before.size() - n]);
        if (letter == 0)
            break;
        folded.insert(folded.begin(), letter);
        if (table.starts.contains(folded))
            longest = n;
    }
    return longest;
}

std::u16string RemoveLastCharacter(std::u16string_view text)
{
    std::size_t end = text.size();
    if (end == 0)
        return std::u16string(text);
    --end;
    if (end > 0 && text[end] >= 0xDC00 && text[end] <= 0xDFFF && text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF)
        --end;
    return std::u16string(text.substr(0, end));
}

}  // namespace

bool IsRomajiKey(char16_t key)
{
    return FoldLetter(key) != 0 || key == u'-' || key == u'\'';
}

std::u16string TypeRomaji(std::u16string_view before, char16_t key)
{
    if (key == kBackspaceKey)
        return RemoveLastCharacter(before);
    const std::size_t pending = PendingLength(before);
    std::u16string after(before.substr(0, before.size() - pending));
    if (key == kCommitKey) {
        if (pending == 1 && FoldLetter(before.back()) == 'n')
            after += u'ん';
        else
            after = before;
        return after;
    }
    std::u16string typed(before.substr(before.size() - pending));
    const char letter = FoldLetter(key);
    typed += letter ? static_cast<char16_t>(letter) : key;
    after += Convert(typed);
    return after;
}

bool ContainsLatinLetter(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) {
        return FoldLetter(c) != 0 || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
               (c >= 0x1E00 && c <= 0x1EFF);
    });
}

}  // namespace kotoba
