#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/romaji_input.h"

namespace kotoba {
namespace {

// What the box shows after typing `keys` after `before`, key by key; in
// `keys`, '\b' is Backspace and '\r' is Enter.
std::u16string Typed(std::u16string_view keys, std::u16string before = {})
{
    for (char16_t key : keys)
        before = TypeRomaji(before, key);
    return before;
}

struct TypingCase {
    std::u16string keys;
    std::u16string shown;
};

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    for (char& c : out) {
        if (c == '\b')
            c = '<';
        else if (c == '\r')
            c = '|';
    }
    return out;
}

void ExpectTyped(const std::vector<TypingCase>& cases)
{
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(Utf8(c.keys));
        EXPECT_EQ(Utf8(Typed(c.keys)), Utf8(c.shown));
    }
}

TEST(RomajiInput, TheGojuonRows)
{
    ExpectTyped({
        {u"aiueo", u"あいうえお"},
        {u"kakikukeko", u"かきくけこ"},
        {u"sasisuseso", u"さしすせそ"},
        {u"tatitutetoto", u"たちつてとと"},
        {u"naninuneno", u"なにぬねの"},
        {u"hahihuheho", u"はひふへほ"},
        {u"mamimumemo", u"まみむめも"},
        {u"yayuyo", u"やゆよ"},
        {u"rarirurero", u"らりるれろ"},
        {u"wawo", u"わを"},
        {u"gagigugego", u"がぎぐげご"},
        {u"zazizuzezo", u"ざじずぜぞ"},
        {u"dadidudedo", u"だぢづでど"},
        {u"babibubebo", u"ばびぶべぼ"},
        {u"papipupepo", u"ぱぴぷぺぽ"},
        {u"kyakyukyogyagyugyonyanyunyohyahyuhyo", u"きゃきゅきょぎゃぎゅぎょにゃにゅにょひゃひゅひょ"},
        {u"byabyubyopyapyupyomyamyumyoryaryuryo", u"びゃびゅびょぴゃぴゅぴょみゃみゅみょりゃりゅりょ"},
    });
}

TEST(RomajiInput, EverySpellingFamily)
{
    ExpectTyped({
        // Hepburn
        {u"shichitsufuji", u"しちつふじ"},
        {u"shashushochachucho", u"しゃしゅしょちゃちゅちょ"},
        {u"jajujo", u"じゃじゅじょ"},
        {u"kanemochikenkasezu", u"かねもちけんかせず"},
        // Kunrei
        {u"sitituhuzi", u"しちつふじ"},
        {u"syasyusyotyatyutyo", u"しゃしゅしょちゃちゅちょ"},
        {u"zyazyuzyo", u"じゃじゅじょ"},
        {u"kanemotikenkasezu", u"かねもちけんかせず"},
        // Nihon-shiki and the other spellings input methods take
        {u"didudyadyudyo", u"ぢづぢゃぢゅぢょ"},
        {u"wo", u"を"},
        {u"cyacyucyo", u"ちゃちゅちょ"},
        {u"jyajyujyo", u"じゃじゅじょ"},
        {u"cacicuceco", u"かしくせこ"},
        {u"fafifefo", u"ふぁふぃふぇふぉ"},
        {u"thidhitsavu", u"てぃでぃつぁゔ"},
        {u"wiweye", u"うぃうぇいぇ"},
    });
}

TEST(RomajiInput, ADoubledConsonantIsSmallTsuBeforeEveryKind)
{
    ExpectTyped({
        {u"kka", u"っか"}, {u"gga", u"っが"}, {u"ssa", u"っさ"}, {u"zza", u"っざ"},
        {u"tta", u"った"}, {u"dda", u"っだ"}, {u"hha", u"っは"}, {u"bba", u"っば"},
        {u"ppa", u"っぱ"}, {u"mma", u"っま"}, {u"yya", u"っや"}, {u"rra", u"っら"},
        {u"wwa", u"っわ"}, {u"ffu", u"っふ"}, {u"jja", u"っじゃ"}, {u"vvu", u"っゔ"},
        {u"cca", u"っか"}, {u"qqa", u"っくぁ"},
        {u"ssha", u"っしゃ"}, {u"kkya", u"っきゃ"}, {u"ttsu", u"っつ"}, {u"cchi", u"っち"},
        {u"kitte", u"きって"}, {u"maccha", u"まっちゃ"}, {u"matcha", u"まっちゃ"},
        {u"hatchou", u"はっちょう"}, {u"zasshi", u"ざっし"}, {u"happyou", u"はっぴょう"},
        // n never doubles to っ, and vowels do not double at all
        {u"nna", u"んあ"}, {u"aa", u"ああ"},
    });
}

TEST(RomajiInput, TheFormsOfN)
{
    ExpectTyped({
        {u"nn", u"ん"},
        {u"n'", u"ん"},
        {u"xn", u"ん"},
        {u"kanji", u"かんじ"},
        {u"senpai", u"せんぱい"},
        {u"shinbun", u"しんぶn"},
        {u"shinbun\r", u"しんぶん"},
        {u"n-", u"んー"},
        // before a vowel or y, n begins a syllable
        {u"kinen", u"きねn"},
        {u"kin'en", u"きんえn"},
        {u"konya", u"こにゃ"},
        {u"kon'ya", u"こんや"},
        {u"kon'nichiha", u"こんにちは"},
        {u"konnnichiha", u"こんにちは"},
        {u"konnichiha", u"こんいちは"},
        {u"nnn", u"んn"},
        {u"nnna", u"んな"},
    });
}

TEST(RomajiInput, SmallKanaAfterXOrL)
{
    ExpectTyped({
        {u"xaxixuxexo", u"ぁぃぅぇぉ"},
        {u"lalilulelo", u"ぁぃぅぇぉ"},
        {u"xyaxyuxyo", u"ゃゅょ"},
        {u"lyalyulyo", u"ゃゅょ"},
        {u"xtuxtsultultsu", u"っっっっ"},
        {u"xwalwa", u"ゎゎ"},
    });
}

TEST(RomajiInput, HyphenIsTheLongVowelMark)
{
    ExpectTyped({
        {u"-", u"ー"},
        {u"ra-men\r", u"らーめん"},
        {u"k-", u"kー"},
    });
}

TEST(RomajiInput, FinishedSyllablesShowAtOnceAndTheTailAsTyped)
{
    struct Steps {
        std::u16string keys;
        std::vector<std::u16string> shown;  // after each key
    };
    const Steps words[] = {
        {u"kyou", {u"k", u"ky", u"きょ", u"きょう"}},
        {u"tsuki", {u"t", u"ts", u"つ", u"つk", u"つき"}},
        {u"matcha", {u"m", u"ま", u"まt", u"まっc", u"まっch", u"まっちゃ"}},
        {u"kanji", {u"k", u"か", u"かn", u"かんj", u"かんじ"}},
        {u"xtsu", {u"x", u"xt", u"xts", u"っ"}},
        {u"nya", {u"n", u"ny", u"にゃ"}},
        // a letter no spelling can take any more stays as it was typed
        {u"kra", {u"k", u"kr", u"kら"}},
        {u"q'", {u"q", u"q'"}},
    };
    for (const Steps& word : words) {
        SCOPED_TRACE(Utf8(word.keys));
        std::u16string box;
        for (std::size_t i = 0; i < word.keys.size(); ++i) {
            box = TypeRomaji(box, word.keys[i]);
            EXPECT_EQ(Utf8(box), Utf8(word.shown[i])) << "after key " << i + 1;
        }
    }
}

TEST(RomajiInput, BackspaceRemovesTheLastCharacterShown)
{
    ExpectTyped({
        {u"ka\b", u""},
        {u"k\b", u""},
        {u"ky\b", u"k"},
        {u"kya\b", u"き"},
        {u"kak\b", u"か"},
        {u"ts\bu", u"つ"},
        {u"ka\bko", u"こ"},
        {u"\b", u""},
    });
    EXPECT_EQ(TypeRomaji(u"漢字", kBackspaceKey), u"漢");
    EXPECT_EQ(TypeRomaji(u"あ\U00020BB7", kBackspaceKey), u"あ");  // a character beyond 16 bits goes whole
}

TEST(RomajiInput, UpperCaseAndFullWidthLettersCountAsLowerCase)
{
    ExpectTyped({
        {u"KA", u"か"},
        {u"Shi", u"し"},
        {u"KYOU", u"きょう"},
        {u"NN", u"ん"},
        {u"N'", u"ん"},
        {u"K", u"k"},
        {u"ｋａ", u"か"},
        {u"ＫＹＯＵ", u"きょう"},
        {u"ｎ\r", u"ん"},
    });
}

TEST(RomajiInput, EnterOnlyFinishesAPendingLoneN)
{
    ExpectTyped({
        {u"n\r", u"ん"},
        {u"kan\r", u"かん"},
        {u"kn\r", u"kん"},
        {u"ka\r", u"か"},
        {u"k\r", u"k"},
        {u"ny\r", u"ny"},
        {u"\r", u""},
    });
}

TEST(RomajiInput, TextBeforeThePendingLettersStaysAsItIs)
{
    const struct {
        std::u16string before;
        std::u16string keys;
        std::u16string shown;
    } cases[] = {
        {u"漢字", u"ka", u"漢字か"},
        {u"カ", u"n\r", u"カん"},
        {u"かねもち", u"kenka", u"かねもちけんか"},
        // Latin text that was never romaji is not turned into kana
        {u"hello", u"a", u"helloあ"},
        {u"ABC", u"\r", u"ABC"},
        {u"Ben", u"\r", u"Beん"},
        {u"Enterキー", u"wo", u"Enterキーを"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.before + u"+" + c.keys));
        EXPECT_EQ(Utf8(Typed(c.keys, c.before)), Utf8(c.shown));
    }
}

TEST(RomajiInput, OnlyLettersHyphenAndApostropheAreRomajiKeys)
{
    for (char16_t key : std::u16string(u"azAZｚＡ-'"))
        EXPECT_TRUE(IsRomajiKey(key)) << static_cast<int>(key);
    for (char16_t key : std::u16string(u"09 .,_あー－éｰ\b\r"))
        EXPECT_FALSE(IsRomajiKey(key)) << static_cast<int>(key);
}

TEST(RomajiInput, AnAnswerWithLatinLettersIsTypedAsItIs)
{
    for (std::u16string answer : {u"ABC", u"abc", u"ＡＢＣ", u"ｘ", u"カフェ・オ・lait", u"café"})
        EXPECT_TRUE(ContainsLatinLetter(answer)) << Utf8(answer);
    for (std::u16string answer : {u"", u"おににかなぼう", u"カタカナ", u"漢字", u"1-2'3", u"ｰ－＠"})
        EXPECT_FALSE(ContainsLatinLetter(answer)) << Utf8(answer);
}

}  // namespace
}  // namespace kotoba
