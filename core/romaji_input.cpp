#include "core/romaji_input.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kotoba {

namespace {

struct Spelling {
    std::string_view romaji;
    std::u16string_view kana;
};

// Every spelling that Japanese input methods commonly accept: Hepburn,
// Kunrei and Nihon-shiki side by side, small kana after x or l, and the
// punctuation keys. No spelling starts another one, so a finished spelling
// turns into kana at once.
constexpr Spelling kSpellings[] = {
    {"a", u"あ"}, {"i", u"い"}, {"u", u"う"}, {"e", u"え"}, {"o", u"お"},

    {"ka", u"か"}, {"ki", u"き"}, {"ku", u"く"}, {"ke", u"け"}, {"ko", u"こ"},
    {"kya", u"きゃ"}, {"kyi", u"きぃ"}, {"kyu", u"きゅ"}, {"kye", u"きぇ"}, {"kyo", u"きょ"},
    {"ca", u"か"}, {"ci", u"し"}, {"cu", u"く"}, {"ce", u"せ"}, {"co", u"こ"},
    {"qa", u"くぁ"}, {"qi", u"くぃ"}, {"qu", u"く"}, {"qe", u"くぇ"}, {"qo", u"くぉ"},
    {"ga", u"が"}, {"gi", u"ぎ"}, {"gu", u"ぐ"}, {"ge", u"げ"}, {"go", u"ご"},
    {"gya", u"ぎゃ"}, {"gyi", u"ぎぃ"}, {"gyu", u"ぎゅ"}, {"gye", u"ぎぇ"}, {"gyo", u"ぎょ"},
    {"kwa", u"くぁ"}, {"kwi", u"くぃ"}, {"kwu", u"くぅ"}, {"kwe", u"くぇ"}, {"kwo", u"くぉ"},
    {"gwa", u"ぐぁ"}, {"gwi", u"ぐぃ"}, {"gwu", u"ぐぅ"}, {"gwe", u"ぐぇ"}, {"gwo", u"ぐぉ"},

    {"sa", u"さ"}, {"si", u"し"}, {"shi", u"し"}, {"su", u"す"}, {"se", u"せ"}, {"so", u"そ"},
    {"sha", u"しゃ"}, {"shu", u"しゅ"}, {"she", u"しぇ"}, {"sho", u"しょ"},
    {"sya", u"しゃ"}, {"syi", u"しぃ"}, {"syu", u"しゅ"}, {"sye", u"しぇ"}, {"syo", u"しょ"},
    {"swa", u"すぁ"}, {"swi", u"すぃ"}, {"swu", u"すぅ"}, {"swe", u"すぇ"}, {"swo", u"すぉ"},
    {"za", u"ざ"}, {"zi", u"じ"}, {"ji", u"じ"}, {"zu", u"ず"}, {"ze", u"ぜ"}, {"zo", u"ぞ"},
    {"ja", u"じゃ"}, {"ju", u"じゅ"}, {"je", u"じぇ"}, {"jo", u"じょ"},
    {"zya", u"じゃ"}, {"zyi", u"じぃ"}, {"zyu", u"じゅ"}, {"zye", u"じぇ"}, {"zyo", u"じょ"},
    {"jya", u"じゃ"}, {"jyi", u"じぃ"}, {"jyu", u"じゅ"}, {"jye", u"じぇ"}, {"jyo", u"じょ"},
    {"zwa", u"ずぁ"}, {"zwi", u"ずぃ"}, {"zwu", u"ずぅ"}, {"zwe", u"ずぇ"}, {"zwo", u"ずぉ"},

    {"ta", u"た"}, {"ti", u"ち"}, {"chi", u"ち"}, {"tu", u"つ"}, {"tsu", u"つ"}, {"te", u"て"}, {"to", u"と"},
    {"cha", u"ちゃ"}, {"chu", u"ちゅ"}, {"che", u"ちぇ"}, {"cho", u"ちょ"},
    {"tya", u"ちゃ"}, {"tyi", u"ちぃ"}, {"tyu", u"ちゅ"}, {"tye", u"ちぇ"}, {"tyo", u"ちょ"},
    {"cya", u"ちゃ"}, {"cyi", u"ちぃ"}, {"cyu", u"ちゅ"}, {"cye", u"ちぇ"}, {"cyo", u"ちょ"},
    {"tsa", u"つぁ"}, {"tsi", u"つぃ"}, {"tse", u"つぇ"}, {"tso", u"つぉ"},
    {"tha", u"てゃ"}, {"thi", u"てぃ"}, {"thu", u"てゅ"}, {"the", u"てぇ"}, {"tho", u"てょ"},
    {"twa", u"とぁ"}, {"twi", u"とぃ"}, {"twu", u"とぅ"}, {"twe", u"とぇ"}, {"two", u"とぉ"},
    {"t'i", u"てぃ"}, {"t'u", u"とぅ"},
    {"da", u"だ"}, {"di", u"ぢ"}, {"du", u"づ"}, {"de", u"で"}, {"do", u"ど"},
    {"dya", u"ぢゃ"}, {"dyi", u"ぢぃ"}, {"dyu", u"ぢゅ"}, {"dye", u"ぢぇ"}, {"dyo", u"ぢょ"},
    {"dha", u"でゃ"}, {"dhi", u"でぃ"}, {"dhu", u"でゅ"}, {"dhe", u"でぇ"}, {"dho", u"でょ"},
    {"dwa", u"どぁ"}, {"dwi", u"どぃ"}, {"dwu", u"どぅ"}, {"dwe", u"どぇ"}, {"dwo", u"どぉ"},
    {"d'i", u"でぃ"}, {"d'u", u"どぅ"},

    {"na", u"な"}, {"ni", u"に"}, {"nu", u"ぬ"}, {"ne", u"ね"}, {"no", u"の"},
    {"nya", u"にゃ"}, {"nyi", u"にぃ"}, {"nyu", u"にゅ"}, {"nye", u"にぇ"}, {"nyo", u"にょ"},
    {"nn", u"ん"}, {"n'", u"ん"}, {"xn", u"ん"},

    {"ha", u"は"}, {"hi", u"ひ"}, {"hu", u"ふ"}, {"fu", u"ふ"}, {"he", u"へ"}, {"ho", u"ほ"},
    {"hya", u"ひゃ"}, {"hyi", u"ひぃ"}, {"hyu", u"ひゅ"}, {"hye", u"ひぇ"}, {"hyo", u"ひょ"},
    {"fa", u"ふぁ"}, {"fi", u"ふぃ"}, {"fe", u"ふぇ"}, {"fo", u"ふぉ"},
    {"fya", u"ふゃ"}, {"fyu", u"ふゅ"}, {"fyo", u"ふょ"},
    {"hwa", u"ふぁ"}, {"hwi", u"ふぃ"}, {"hwe", u"ふぇ"}, {"hwo", u"ふぉ"}, {"hwyu", u"ふゅ"},
    {"ba", u"ば"}, {"bi", u"び"}, {"bu", u"ぶ"}, {"be", u"べ"}, {"bo", u"ぼ"},
    {"bya", u"びゃ"}, {"byi", u"びぃ"}, {"byu", u"びゅ"}, {"bye", u"びぇ"}, {"byo", u"びょ"},
    {"pa", u"ぱ"}, {"pi", u"ぴ"}, {"pu", u"ぷ"}, {"pe", u"ぺ"}, {"po", u"ぽ"},
    {"pya", u"ぴゃ"}, {"pyi", u"ぴぃ"}, {"pyu", u"ぴゅ"}, {"pye", u"ぴぇ"}, {"pyo", u"ぴょ"},
    {"va", u"ゔぁ"}, {"vi", u"ゔぃ"}, {"vu", u"ゔ"}, {"ve", u"ゔぇ"}, {"vo", u"ゔぉ"},
    {"vya", u"ゔゃ"}, {"vyu", u"ゔゅ"}, {"vyo", u"ゔょ"},

    {"ma", u"ま"}, {"mi", u"み"}, {"mu", u"む"}, {"me", u"め"}, {"mo", u"も"},
    {"mya", u"みゃ"}, {"myi", u"みぃ"}, {"myu", u"みゅ"}, {"mye", u"みぇ"}, {"myo", u"みょ"},
    {"ya", u"や"}, {"yu", u"ゆ"}, {"ye", u"いぇ"}, {"yo", u"よ"},
    {"ra", u"ら"}, {"ri", u"り"}, {"ru", u"る"}, {"re", u"れ"}, {"ro", u"ろ"},
    {"rya", u"りゃ"}, {"ryi", u"りぃ"}, {"ryu", u"りゅ"}, {"rye", u"りぇ"}, {"ryo", u"りょ"},
    {"wa", u"わ"}, {"wi", u"うぃ"}, {"wu", u"う"}, {"we", u"うぇ"}, {"wo", u"を"}, {"wyi", u"ゐ"}, {"wye", u"ゑ"},
    {"wha", u"うぁ"}, {"whi", u"うぃ"}, {"whu", u"う"}, {"whe", u"うぇ"}, {"who", u"うぉ"},

    {"xa", u"ぁ"}, {"xi", u"ぃ"}, {"xu", u"ぅ"}, {"xe", u"ぇ"}, {"xo", u"ぉ"},
    {"la", u"ぁ"}, {"li", u"ぃ"}, {"lu", u"ぅ"}, {"le", u"ぇ"}, {"lo", u"ぉ"},
    {"xya", u"ゃ"}, {"xyi", u"ぃ"}, {"xyu", u"ゅ"}, {"xye", u"ぇ"}, {"xyo", u"ょ"},
    {"lya", u"ゃ"}, {"lyi", u"ぃ"}, {"lyu", u"ゅ"}, {"lye", u"ぇ"}, {"lyo", u"ょ"},
    {"xtu", u"っ"}, {"xtsu", u"っ"}, {"ltu", u"っ"}, {"ltsu", u"っ"},
    {"xwa", u"ゎ"}, {"lwa", u"ゎ"},
    {"xka", u"ヵ"}, {"xke", u"ヶ"}, {"lka", u"ヵ"}, {"lke", u"ヶ"},

    {"-", u"ー"}, {",", u"、"}, {".", u"。"}, {"[", u"「"}, {"]", u"」"}, {"~", u"〜"},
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
// is neither a letter nor one of the other keys a spelling holds matches none.
char SpellingChar(char16_t c)
{
    if (const char letter = FoldLetter(c))
        return letter;
    if (c < 0x80 && std::string_view("-',.[]~").find(static_cast<char>(c)) != std::string_view::npos)
        return static_cast<char>(c);
    return '\x01';
}

bool DoublesToSmallTsu(char c)
{
    return c >= 'a' && c <= 'z' && std::string_view("aiueon").find(c) == std::string_view::npos;
}

// Pending letters after which no spelling takes the next key: a lone n is
// ん, a consonant that the key doubles (or the t of tch) is っ, and anything
// else stays as it was typed.
std::u16string Settled(std::u16string_view shown, std::string_view pending, char next)
{
    if (pending == "n")
        return u"ん";
    if (pending.size() == 1 && ((next == pending[0] && DoublesToSmallTsu(next)) || (pending == "t" && next == 'c')))
        return u"っ";
    return std::u16string(shown);
}

struct Typed {
    std::u16string shown;  // the pending letters and the key as they read now
    std::size_t pending;   // how many letters at the end of it a spelling may still take
};

// One key after the pending letters `shown`, the way an input method reads
// it: the key goes on with their spelling while one can take it, and when
// none can, the pending letters are settled and the key begins a spelling of
// its own. So a slip such as shh leaves sh as it was, and Backspace takes the
// extra h away and leaves sh to go on with.
Typed TypeKey(std::u16string_view shown, char16_t key)
{
    const SpellingTable& table = Spellings();
    std::string pending;
    for (char16_t c : shown)
        pending += SpellingChar(c);
    const char next = SpellingChar(key);
    const std::string letters = pending + next;
    if (const auto found = table.kana.find(letters); found != table.kana.end())
        return {std::u16string(found->second), 0};
    const char16_t keyShown = FoldLetter(key) ? static_cast<char16_t>(next) : key;
    if (table.starts.contains(letters))
        return {std::u16string(shown) + keyShown, shown.size() + 1};
    if (pending.empty())
        return {std::u16string(1, keyShown), 0};
    Typed typed = TypeKey({}, key);
    typed.shown.insert(0, Settled(shown, pending, next));
    return typed;
}

bool MayBePending(char16_t c)
{
    return FoldLetter(c) != 0 || c == u'\'';
}

// The pending letters at the end of `before`: the run of letters there read
// from its start one key at a time, as they were typed, up to the spelling
// still open at its end. Letters before that stay as they are, so Latin text
// that was never typed as romaji is not turned into kana.
std::size_t PendingLength(std::u16string_view before)
{
    std::size_t run = before.size();
    while (run > 0 && MayBePending(before[run - 1]))
        --run;
    std::size_t pending = 0;
    for (std::size_t i = run; i < before.size(); ++i)
        pending = TypeKey(before.substr(i - pending, pending), before[i]).pending;
    return pending;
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

bool IsTypingKey(char16_t key)
{
    return IsRomajiKey(key) || (key >= 0x20 && key < 0x7F) || (key >= 0xFF01 && key <= 0xFF5E) || key == 0x3000;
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
    after += TypeKey(before.substr(before.size() - pending), key).shown;
    return after;
}

bool KeepsMarkAsTyped(std::u16string_view answer, char16_t key)
{
    return key < 0x80 && std::u16string_view(u"-,.[]~").find(key) != std::u16string_view::npos &&
           answer.find(key) != std::u16string_view::npos;
}

std::u16string TypeMarkAsTyped(std::u16string_view before, char16_t key)
{
    return TypeRomaji(before, kCommitKey) + key;
}

bool ContainsLatinLetter(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) {
        return FoldLetter(c) != 0 || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
               (c >= 0x1E00 && c <= 0x1EFF);
    });
}

}  // namespace kotoba
