#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/own_questions.h"
#include "core/question_bank.h"
#include "core/text_decoding.h"
#include "test_dir.h"

namespace kotoba {
namespace {

TEST(OwnQuestionFile, LineEnds)
{
    struct Case {
        std::string text;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},
        {std::string("\0a", 2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(OwnQuestionFile, AcceptsThreeToTwentyCharactersNotAllTheSame)
{
    struct Case {
        std::u16string question;
        bool accepted;
    };
    const Case cases[] = {
        {u"あい", false},
        {u"あいう", true},
        {u"あいうえおかきくけこさしすせそたちつてと", true},
        {u"あいうえおかきくけこさしすせそたちつてとな", false},
        {u"ああああ", false},
        {u"ああい", true},
        {u"   ", false},
        {u"\u3000\u3000\u3000", false},
        {u" かき", true},
        {u"abcdefghijklmnopqrstu", false},
        {u"a\tb", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptableQuestion(c.question), c.accepted) << c.question.size();
}

TEST(OwnQuestionFile, ReadsWindowsAndLinuxText)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::u16string> questions;
    };
    // あいう in code page 932 and in UTF-8.
    const std::string aiuSjis = "\x82\xA0\x82\xA2\x82\xA4";
    const std::string aiuUtf8 = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86";
    std::string twentySjis;
    std::u16string twenty;
    for (int i = 0; i < 20; ++i) {
        twentySjis += i % 2 ? "\x82\xA0" : "\x82\xA2";  // い and あ
        twenty += i % 2 ? u'あ' : u'い';
    }
    const Case cases[] = {
        {"code page 932", aiuSjis + "\r\n" + twentySjis + "\r\n", {u"あいう", twenty}},
        {"UTF-8", aiuUtf8 + "\n" + "かきく\n", {u"あいう", u"かきく"}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + aiuUtf8 + "\n", {u"あいう"}},
        {"a byte-order mark spoils the first line of code page 932 text",
         "\xEF\xBB\xBF" + aiuSjis + "\r\n" + aiuSjis + "\r\n", {u"あいう"}},
        {"code page 932 marks and the backslash",
         "\x81\x60\x81\x7C\x5C\x87\x40\r\n",
         {u"\uFF5E\uFF0D\\\u2460"}},
        {"an undecodable line is skipped", aiuSjis + "\r\n\x82\xA0\xFD\x82\xA2\r\n" + aiuSjis + "\r\n",
         {u"あいう", u"あいう"}},
        {"a lone lead byte at the end of a line", aiuSjis + "\x82\r\nabc\r\n", {u"abc"}},
        {"ASCII only", "abc\r\nC:\\x\r\n", {u"abc", u"C:\\x"}},
        {"nothing after the zero byte", aiuSjis + std::string("\r\n\0", 3) + aiuSjis, {u"あいう"}},
        {"blank and short lines only", "\r\n\r\n  \r\nab\r\n", {}},
        // ｺﾄﾊﾞﾏｾﾞｯﾁｬ, ﾃｽﾄのもんだい, ｢ﾊﾟﾝ｣｡ (A1 and DF, the ends of the range)
        {"half-width katakana are single bytes in code page 932",
         "\xBA\xC4\xCA\xDE\xCF\xBE\xDE\xAF\xC1\xAC\r\n" + aiuSjis +
             "\r\n\xC3\xBD\xC4\x82\xCC\x82\xE0\x82\xF1\x82\xBE\x82\xA2\r\n\xA2\xCA\xDF\xDD\xA3\xA1\r\n",
         {u"ｺﾄﾊﾞﾏｾﾞｯﾁｬ", u"あいう", u"ﾃｽﾄのもんだい", u"｢ﾊﾟﾝ｣｡"}},
        {"trailing spaces and tabs stay, in code page 932",
         "ab \r\nabc\t\r\n" + aiuSjis + "  \r\n" + aiuSjis + "\x81\x40\r\n",
         {u"ab ", u"abc\t", u"あいう  ", u"あいう\u3000"}},
        {"trailing spaces and tabs stay, in UTF-8", "かき \nかきく\t\t\n", {u"かき ", u"かきく\t\t"}},
        {"UTF-8 lines of 20 and 21 three-byte characters",
         "あいうえおかきくけこさしすせそたちつてと\nあいうえおかきくけこさしすせそたちつてとな\n",
         {u"あいうえおかきくけこさしすせそたちつてと"}},
        {"characters beyond the BMP cannot be shuffled", "あい😀う\n𠮷野家\nかきく\n", {u"かきく"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnQuestionsFromFile(c.bytes), c.questions) << c.what;
}

TEST(OwnQuestionFile, ReadsEachLineInTheEncodingInWhichItIsJapanese)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::u16string> questions;
    };
    const std::string aiuSjis = "\x82\xA0\x82\xA2\x82\xA4";                     // あいう
    const std::string hahifuheho = "\x82\xCD\x82\xD0\x82\xD3\x82\xD6\x82\xD9";  // はひふへほ
    const std::string toufumai = "\xC4\xB3\xCC\xB3\xCF\xB2";  // ﾄｳﾌｳﾏｲ, and ĳ̳ϲ in UTF-8
    const std::string tottotto = "\xC4\xAF\xC4\xAF\xC4\xAF";  // ﾄｯﾄｯﾄｯ, and įįį in UTF-8
    const std::string greek = "\xCE\xB1\xCE\xB2\xCE\xB3";     // αβγ, and ﾎｱﾎｲﾎｳ in code page 932
    // Five lines of code page 932, to outnumber lines the UTF-8 rule could miss.
    const std::string cp932Lines = aiuSjis + "\r\n" + hahifuheho + "\r\n" + aiuSjis + "\r\n" + hahifuheho + "\r\n" + aiuSjis + "\r\n";
    std::string longSjis;  // 31 あ, more than any question
    for (int i = 0; i < 31; ++i)
        longSjis += "\x82\xA0";
    std::string longUtf8;  // 21 あ
    for (int i = 0; i < 21; ++i)
        longUtf8 += "あ";
    const Case cases[] = {
        // UTF-8 Japanese wherever it stands.
        {"a UTF-8 line appended to a code page 932 file", aiuSjis + "\r\n" + hahifuheho + "\r\nたなからぼたもち\n",
         {u"あいう", u"はひふへほ", u"たなからぼたもち"}},
        {"one line of each", "ことわざ\r\n" + aiuSjis + "\r\n", {u"ことわざ", u"あいう"}},
        {"the signs of Japanese text keep a UTF-8 line UTF-8",
         cp932Lines + "○×クイズ①\n～〜、\u3000。\n㈱℃※★♪\n°±×÷¥\n",
         {u"あいう", u"はひふへほ", u"あいう", u"はひふへほ", u"あいう", u"○×クイズ①", u"～〜、\u3000。", u"㈱℃※★♪", u"°±×÷¥"}},
        {"ASCII beside the kana keeps a UTF-8 line UTF-8", cp932Lines + "はな より だんご 2\n",
         {u"あいう", u"はひふへほ", u"あいう", u"はひふへほ", u"あいう", u"はな より だんご 2"}},
        {"a UTF-8 line with an emoji in a code page 932 file is skipped, not garbled",
         aiuSjis + "\r\nねこ😀です\n" + hahifuheho + "\r\n", {u"あいう", u"はひふへほ"}},
        {"a code page 932 line in a UTF-8 file", "いそがばまわれ\nはなよりだんご\n" + aiuSjis + "\r\n",
         {u"いそがばまわれ", u"はなよりだんご", u"あいう"}},
        // Lines valid in both encodings, Japanese only in code page 932.
        {"a lone line of half-width katakana that is also valid UTF-8", toufumai + "\r\n", {u"ﾄｳﾌｳﾏｲ"}},
        {"half-width katakana valid in UTF-8 beside ASCII lines", "abc\r\n" + toufumai + "\r\nxyz\r\n",
         {u"abc", u"ﾄｳﾌｳﾏｲ", u"xyz"}},
        {"code page 932 with a line that is also valid UTF-8",
         aiuSjis + "\r\n" + tottotto + "\r\n" + hahifuheho + "\r\n", {u"あいう", u"ﾄｯﾄｯﾄｯ", u"はひふへほ"}},
        {"accented letters in a UTF-8 file", "いそがばまわれ\ncafé au lait\nrésumé\n",
         {u"いそがばまわれ", u"café au lait", u"résumé"}},
        {"Greek letters in a UTF-8 file", "いそがばまわれ\n" + greek + "\n", {u"いそがばまわれ", u"αβγ"}},
        {"accented letters alone stay UTF-8: half-width katakana beside a Latin letter are no word",
         "café\nnaïve\n", {u"café", u"naïve"}},
        {"Greek letters alone read as the half-width katakana their bytes also are", greek + "\n", {u"ﾎｱﾎｲﾎｳ"}},
        {"a byte-order mark makes its line UTF-8", "\xEF\xBB\xBF" + greek + "\n", {u"αβγ"}},
        {"a line too long for a question still counts", longUtf8 + "\n" + greek + "\n", {u"αβγ"}},
        {"and so does one in code page 932", longSjis + "\r\n" + tottotto + "\r\nいそがばまわれ\n" + greek + "\n",
         {u"ﾄｯﾄｯﾄｯ", u"いそがばまわれ", u"ﾎｱﾎｲﾎｳ"}},
        // Lines that are Japanese in neither encoding.
        {"a stray Latin-1 line in UTF-8 is skipped",
         "いそがばまわれ\nはなよりだんご\nたまにきず\ncaf\xE9\nすめばみやこ\nぬかにくぎ\nうどのたいぼく\nえにかいたもち\n",
         {u"いそがばまわれ", u"はなよりだんご", u"たまにきず", u"すめばみやこ", u"ぬかにくぎ", u"うどのたいぼく",
          u"えにかいたもち"}},
        {"lines of neither encoding do not count", "caf\xE9\n\xE0 la carte\nかきく\n", {u"かきく"}},
        // F040 is the first user-defined character, U+E000.
        {"a user-defined character follows a code page 932 majority",
         aiuSjis + "\r\n\xF0\x40" + aiuSjis + "\r\n", {u"あいう", u"\uE000あいう"}},
        {"and is skipped in a UTF-8 one", "いそがばまわれ\nかきく\n\xF0\x40" + aiuSjis + "\r\n" + aiuSjis + "\r\n",
         {u"いそがばまわれ", u"かきく", u"あいう"}},
        {"a tie goes to UTF-8", "かきく\n\xF0\x40" + aiuSjis + "\r\n" + aiuSjis + "\r\ncaf\xC3\xA9 \xD0\x96\n",
         {u"かきく", u"あいう", u"café Ж"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnQuestionsFromFile(c.bytes), c.questions) << c.what;
}

TEST(JapaneseText, TheCharactersJapaneseTextIsWrittenWith)
{
    struct Case {
        char32_t code;
        bool japanese;
    };
    const Case cases[] = {
        {U'あ', true}, {U'ゟ', true}, {U'ア', true}, {U'ー', true}, {U'・', true}, {U'ㇰ', true}, {U'ｱ', true},
        {U'｡', true}, {U'ﾟ', true}, {U'漢', true}, {U'㐀', true}, {U'鿿', true}, {U'𠮷', true}, {U'𛀁', true},
        {U'々', true}, {U'〇', true}, {U'\u3000', true}, {U'〜', true}, {U'～', true}, {U'！', true}, {U'Ａ', true},
        {U'￥', true}, {U'①', true}, {U'○', true}, {U'×', true}, {U'÷', true}, {U'°', true}, {U'★', true},
        {U'♪', true}, {U'※', true}, {U'…', true}, {U'―', true}, {U'℃', true}, {U'Ⅻ', true}, {U'→', true},
        {U'㈱', true}, {U'㍉', true}, {U'😀', true}, {U'﨑', true}, {U'︵', true},
        {U'é', false}, {U'ĳ', false}, {U'\u0333', false}, {U'ϲ', false}, {U'α', false}, {U'Ж', false},
        {U'한', false}, {U'ㄱ', false}, {U'ㄅ', false}, {U'\uE000', false}, {U'\u00A0', false}, {U'\u200B', false},
        {U'\u2028', false}, {U'\uFEFF', false}, {U'\u0080', false}, {U'\uFFFD', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsJapaneseCharacter(c.code), c.japanese) << std::hex << static_cast<unsigned>(c.code);
    EXPECT_TRUE(IsJapaneseText(u"abc あ𠮷 ①"));
    EXPECT_FALSE(IsJapaneseText(u"あ\xD842"));  // a lone surrogate
    EXPECT_FALSE(IsJapaneseText(u"café"));
}

TEST(JapaneseText, StrictUtf8)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::u16string> text;  // none: not UTF-8
    };
    const Case cases[] = {
        {"the smallest two-byte character", "\xC2\x80", u"\u0080"},
        {"the largest two-byte character", "\xDF\xBF", u"\u07FF"},
        {"the smallest three-byte character", "\xE0\xA0\x80", u"\u0800"},
        {"the last character before the surrogates", "\xED\x9F\xBF", u"\uD7FF"},
        {"the first character after them", "\xEE\x80\x80", u"\uE000"},
        {"the smallest four-byte character", "\xF0\x90\x80\x80", u"\U00010000"},
        {"the last character there is", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a slash in two bytes", "\xC0\xAF", std::nullopt},
        {"U+007F in two bytes", "\xC1\xBF", std::nullopt},
        {"U+07FF in three bytes", "\xE0\x9F\xBF", std::nullopt},
        {"U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
        {"a high surrogate", "\xED\xA0\x80", std::nullopt},
        {"a low surrogate", "\xED\xBF\xBF", std::nullopt},
        {"a surrogate pair written as two characters", "\xED\xA0\xBD\xED\xB8\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"a five-byte lead", "\xF8\x88\x80\x80\x80", std::nullopt},
        {"a continuation byte alone", "a\x80", std::nullopt},
        {"a character cut short", "\xE3\x81", std::nullopt},
        {"a lead byte before ASCII", "\xE3\x81" "a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
        EXPECT_EQ(IsUtf8(c.bytes), c.text.has_value());
    }
}

class OwnQuestionBank : public ::testing::Test {
protected:
    OwnQuestionBank()
    {
        state.BuiltInCount = kBuiltInCount;
        BuildBank(state, [this] { Load(); });
    }
    void Load() { LoadOwnQuestionFile(state, dir.file("mondai.txt"), log); }

    TestDir dir;
    std::ostringstream log;
    GameState state;
};

TEST_F(OwnQuestionBank, QuestionsStandBehindTheBuiltInsAndSurviveADeletedFile)
{
    EXPECT_EQ(state.OwnCount, 0);
    dir.write("mondai.txt", "abc\r\nおににかなぼう\r\nabc\r\n");
    Load();
    EXPECT_EQ(state.OwnCount, 3);
    EXPECT_EQ(state.TotalCount, 153);
    ASSERT_EQ(state.Bank.size(), 154u);
    EXPECT_EQ(state.Bank[150], u"こうぼうふでをえらばず");
    EXPECT_EQ(state.Bank[151], u"abc");
    EXPECT_EQ(state.Bank[152], u"おににかなぼう");
    EXPECT_EQ(state.Bank[153], u"abc");

    std::filesystem::remove(dir.file("mondai.txt"));
    Load();
    EXPECT_EQ(state.OwnCount, 3);
    dir.write("mondai.txt", "");
    Load();
    EXPECT_EQ(state.OwnCount, 3);

    dir.write("mondai.txt", "xyz\nうえお\n");
    Load();
    EXPECT_EQ(state.OwnCount, 2);
    EXPECT_EQ(state.TotalCount, 152);
    EXPECT_EQ(state.Bank.size(), 153u);
    EXPECT_EQ(state.Bank[152], u"うえお");
    EXPECT_TRUE(log.str().empty());
}

TEST_F(OwnQuestionBank, AtStartUpTheyAreReadBeforeTheBuiltInsArePutIn)
{
    dir.write("mondai.txt", "abc\n");
    GameState fresh;
    fresh.BuiltInCount = kBuiltInCount;
    BuildBank(fresh, [&] { LoadOwnQuestionFile(fresh, dir.file("mondai.txt"), log); });
    EXPECT_EQ(fresh.Bank[1], u"おににかなぼう");
    EXPECT_EQ(fresh.Bank[151], u"abc");
    EXPECT_EQ(fresh.UsedFlags.size(), 152u);
}

TEST_F(OwnQuestionBank, AFileThatCannotBeReadKeepsTheBankAndSaysSoInOneLine)
{
    dir.write("mondai.txt", "abc\n");
    Load();
    // A regular file whose first read fails, even for root.
    LoadOwnQuestionFile(state, "/proc/self/mem", log);
    EXPECT_EQ(state.OwnCount, 1);
    EXPECT_EQ(state.Bank[151], u"abc");
    const std::string said = log.str();
    EXPECT_NE(said.find("/proc/self/mem"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    std::filesystem::remove(dir.file("mondai.txt"));
    std::filesystem::create_directories(dir.file("mondai.txt"));
    Load();  // a folder of that name is no file
    EXPECT_EQ(state.OwnCount, 1);
}

}  // namespace
}  // namespace kotoba

namespace kotoba {
namespace {

TEST(OwnQuestionLoader, AnUnchangedFileKeepsTheBankAndAChangedOneReplacesIt)
{
    TestDir dir;
    std::ostringstream log;
    GameState state;
    state.BuiltInCount = kBuiltInCount;
    OwnQuestionLoader loader;
    dir.write("mondai.txt", "abc\n");
    BuildBank(state, [&] { loader.Load(state, dir.file("mondai.txt"), log); });
    EXPECT_EQ(state.OwnCount, 1);
    loader.Load(state, dir.file("mondai.txt"), log);
    EXPECT_EQ(state.Bank[151], u"abc");
    EXPECT_EQ(state.Bank.size(), 152u);

    dir.write("mondai.txt", "abd\n");  // same size, other bytes
    loader.Load(state, dir.file("mondai.txt"), log);
    EXPECT_EQ(state.Bank[151], u"abd");
    dir.write("mondai.txt", "\n");
    loader.Load(state, dir.file("mondai.txt"), log);
    EXPECT_EQ(state.Bank[151], u"abd");
    dir.write("mondai.txt", "abd\n");  // back to what the bank holds
    loader.Load(state, dir.file("mondai.txt"), log);
    EXPECT_EQ(state.OwnCount, 1);
    EXPECT_EQ(state.Bank[151], u"abd");
}

}  // namespace
}  // namespace kotoba
