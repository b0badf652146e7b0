// The kanji forms and meanings of the notebook: the dictionary's entries as
// the build-time tool reads and chooses them, and the file the game ships.
#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <set>

#include "core/edict_entries.h"
#include "core/meanings_builder.h"
#include "core/proverb_meanings.h"
#include "core/question_bank.h"
#include "core/text_encoding.h"

namespace kotoba {
namespace {

std::string ToEucJp(const std::string& utf8)
{
    iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        ADD_FAILURE() << "the fixture is not EUC-JP: " << utf8;
    out.resize(out.size() - outLeft);
    return out;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator = "|")
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string Forms(const std::vector<EdictWriting>& writings)
{
    std::vector<std::string> forms;
    for (const EdictWriting& writing : writings) {
        std::string form = writing.text;
        if (writing.common)
            form += "(P)";
        if (writing.irregular)
            form += "(irregular)";
        if (!writing.onlyFor.empty())
            form += "(for " + Joined(writing.onlyFor, ";") + ")";
        forms.push_back(form);
    }
    return Joined(forms);
}

TEST(DictionaryLine, ReadsBothLayouts)
{
    struct Case {
        const char* line;
        const char* kanjiForms;
        const char* readings;
        const char* glosses;
        const char* tags;
        bool common;
    };
    const Case cases[] = {
        {"猿も木から落ちる [さるもきからおちる] /(exp) (proverb) even monkeys fall from trees/anyone can make a mistake/",
         "猿も木から落ちる", "さるもきからおちる", "even monkeys fall from trees|anyone can make a mistake", "exp proverb",
         false},
        {"雲泥の差 [うんでいのさ] /(exp,n) wide difference/a world of difference/(P)/", "雲泥の差", "うんでいのさ",
         "wide difference|a world of difference", "exp n", true},
        {"鬼に金棒 [おににかなぼう] /(exp) (id) making something strong even stronger/(giving) a metal rod to an ogre/",
         "鬼に金棒", "おににかなぼう", "making something strong even stronger|(giving) a metal rod to an ogre",
         "exp id", false},
        {"犬も歩けば棒に当たる [いぬもあるけばぼうにあたる] /(exp) (1) (proverb) bad things happen/(exp) (2) (proverb) good luck may come/",
         "犬も歩けば棒に当たる", "いぬもあるけばぼうにあたる", "bad things happen|good luck may come", "1 2 exp proverb",
         false},
        {"脳ある鷹は爪を隠す [のうあるたかはつめをかくす] /(iK) (exp) (proverb) one shouldn't show off/",
         "脳ある鷹は爪を隠す", "のうあるたかはつめをかくす", "one shouldn't show off", "exp iK proverb", false},
        // The layout with several forms and readings on one line.
        {"晴天の霹靂;青天の霹靂(P);青天のへきれき(iK) [せいてんのへきれき(P);せいてんのへきれ(青天のへきれき)] "
         "/(exp,n) (id) {met} a bolt out of the blue/(on) very bad terms/EntL1234567X/",
         "晴天の霹靂|青天の霹靂(P)|青天のへきれき(irregular)", "せいてんのへきれき(P)|せいてんのへきれ(for 青天のへきれき)",
         "a bolt out of the blue|(on) very bad terms", "exp id met n", false},
        // A word in kana alone.
        {"あばたもえくぼ /(exp) (uk) love is blind/", "", "あばたもえくぼ", "love is blind", "exp uk", false},
        {"ヽ /(unc) repetition mark in katakana/", "", "ヽ", "repetition mark in katakana", "unc", false},
        // A parenthesis that is words of the gloss stays, even one shaped like a tag.
        {"読み [よみ] /(n) (very rare) reading/(ger: Lesen) reading aloud/", "読み", "よみ",
         "(very rare) reading|(ger: Lesen) reading aloud", "n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<EdictEntry> entry = ParseEdictLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(Forms(entry->kanjiForms), c.kanjiForms);
        EXPECT_EQ(Forms(entry->readings), c.readings);
        EXPECT_EQ(Joined(entry->glosses), c.glosses);
        EXPECT_EQ(Joined({entry->tags.begin(), entry->tags.end()}, " "), c.tags);
        EXPECT_EQ(entry->common, c.common);
    }
    for (const char* notAnEntry : {"", "no glosses here", "語 [ご] /", "語 [ご] /(n)/", " /gloss/"})
        EXPECT_FALSE(ParseEdictLine(notAnEntry).has_value()) << notAnEntry;
}

// A dictionary of our own in the layout of Debian's edict, written in EUC-JP
// by the test. Several lines for one reading, forms marked common and
// irregular, entries tagged and not, alternative readings of one entry,
// a reading that belongs to one form only, and a line in another encoding.
const char kFixture[] =
    "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/Copyright/\n"
    // Only the tagged entry is a proverb; the other is a word that sounds the same.
    "住めば都 [すめばみやこ] /(exp) (proverb) you can get used to living anywhere/home is where you make it/wherever I lay my hat is home/home, sweet home/\n"
    "済めば都 [すめばみやこ] /(n) a city one has finished with/(P)/\n"
    // (P) on the whole entry picks that line among equals.
    "玉に疵 [たまにきず] /(exp,n) (id) fly in the ointment/small flaw/\n"
    "玉に瑕 [たまにきず] /(exp,n) (id) fly in the ointment/small flaw/(P)/\n"
    // (P) on one form of a line with several.
    "嘘も方便;うそも方便(P) [うそもほうべん] /(exp) (proverb) the end justifies the means/EntL1000010X/\n"
    // An irregular form gives way to a regular one, and a form in kana to
    // the one with more kanji.
    "脳ある鷹は爪を隠す [のうあるたかはつめをかくす] /(iK) (exp) (proverb) the wise hide their talents/\n"
    "能ある鷹は爪を隠す [のうあるたかはつめをかくす] /(exp) (proverb) the wise hide their talents/\n"
    "のうある鷹はつめを隠す [のうあるたかはつめをかくす] /(exp) (proverb) the wise hide their talents/\n"
    // Alternative readings on one line; the second belongs to one form only.
    "一獲千金;一攫千金 [いっかくせんきん;いちかくせんきん(一獲千金)] /(n,adj-no) (yoji) getting rich quick/making a killing/\n"
    // A kana word with no kanji form, and tags and sense numbers to drop.
    "あばたもえくぼ /(exp) (uk) (1) (proverb) love is blind/(2) (when in love) even pockmarks are dimples/\n"
    // Equal in every mark: the preferred form of the test's own list wins.
    "棚から牡丹餅 [たなからぼたもち] /(exp,n) (id) sudden windfall/\n"
    "棚からぼた餅 [たなからぼたもち] /(exp,n) (id) sudden windfall/\n"
    // The game's own file speaks for this one instead.
    "絵に描いた餅 [えにかいたもち] /(exp) (id) castles in the air/\n";

struct FixtureBuild {
    MeaningsBuild build;
    ProverbMeanings meanings;
};

FixtureBuild BuildFromFixture(const std::vector<std::string>& readings, const std::string& own,
                              const std::string& preferred)
{
    // A line of Latin-1, which is no EUC-JP, is passed over.
    const std::string dictionary = ToEucJp(kFixture) + "caf\xE9 [\xFF] /broken/\n";
    FixtureBuild result{BuildMeanings(readings, dictionary, own, preferred), {}};
    result.meanings = ParseProverbMeanings(result.build.text);
    return result;
}

TEST(MeaningsTool, ChoosesTheEntryAPersonWould)
{
    struct Case {
        const char* reading;
        const char* form;
        const char* meaning;
        bool ours;
    };
    const Case cases[] = {
        {"すめばみやこ", "住めば都", "you can get used to living anywhere; home is where you make it; wherever I lay my hat is home",
         false},
        {"たまにきず", "玉に瑕", "fly in the ointment; small flaw", false},
        {"うそもほうべん", "うそも方便", "the end justifies the means", false},
        {"のうあるたかはつめをかくす", "能ある鷹は爪を隠す", "the wise hide their talents", false},
        {"いっかくせんきん", "一獲千金", "getting rich quick; making a killing", false},
        {"いちかくせんきん", "一獲千金", "getting rich quick; making a killing", false},
        {"あばたもえくぼ", "あばたもえくぼ", "love is blind; (when in love) even pockmarks are dimples", false},
        {"たなからぼたもち", "棚からぼた餅", "sudden windfall", false},
        // Our own file, for a reading the dictionary lacks...
        {"かねもちけんかせず", "金持ち喧嘩せず", "the rich do not quarrel", true},
        // ...and over the dictionary for one it has.
        {"えにかいたもち", "絵に描いた餅", "pie in the sky", true},
    };
    std::vector<std::string> readings;
    for (const Case& c : cases)
        readings.emplace_back(c.reading);
    const std::string own =
        "# our own\n"
        "かねもちけんかせず\t金持ち喧嘩せず\tthe rich do not quarrel\n"
        "\n"
        "えにかいたもち\t絵に描いた餅\tpie in the sky\r\n"
        "a line without tabs\n";
    const std::string preferred = "# usual forms\nたなからぼたもち\t棚からぼた餅\n";
    const FixtureBuild fixture = BuildFromFixture(readings, own, preferred);

    EXPECT_TRUE(fixture.build.missing.empty()) << Joined(fixture.build.missing);
    EXPECT_TRUE(fixture.build.preferredNotFound.empty());
    EXPECT_EQ(fixture.build.undecodableLines, 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        const auto found = fixture.meanings.find(c.reading);
        ASSERT_NE(found, fixture.meanings.end());
        EXPECT_EQ(found->second.form, c.form);
        EXPECT_EQ(found->second.meaning, c.meaning);
        EXPECT_EQ(found->second.ours, c.ours);
    }
    // One line a proverb, in the order given, behind the credit.
    EXPECT_EQ(fixture.meanings.size(), std::size(cases));
    EXPECT_NE(fixture.build.text.find("Electronic Dictionary Research and Development Group"), std::string::npos);
    EXPECT_NE(fixture.build.text.find("Attribution-ShareAlike"), std::string::npos);
    EXPECT_LT(fixture.build.text.find("すめばみやこ"), fixture.build.text.find("たまにきず"));
}

TEST(MeaningsTool, NamesWhatItCannotFind)
{
    const FixtureBuild fixture =
        BuildFromFixture({"すめばみやこ", "どこにもないことわざ", "たなからぼたもち"}, "", "たなからぼたもち\t棚から餅\n");
    EXPECT_EQ(fixture.build.missing, std::vector<std::string>{"どこにもないことわざ"});
    // A preferred form the dictionary does not have leaves its own choice.
    EXPECT_EQ(fixture.build.preferredNotFound, std::vector<std::string>{"たなからぼたもち"});
    EXPECT_EQ(fixture.meanings.at("たなからぼたもち").form, "棚から牡丹餅");
}

TEST(MeaningsFile, ReadsWhatTheToolWrites)
{
    const std::string text = "# comment\n" + ProverbMeaningLine("あいう", {"亜以宇", "a; b", false}) +
                             ProverbMeaningLine("かきく", {"柿区", "c", true}) +
                             "too\tfew\tfields\n"
                             "さしす\tform\tmeaning\tsomebody else\n"
                             "\tform\tmeaning\tEDICT\n"
                             "たちつ\t立\tstands\tEDICT\r\n";
    const ProverbMeanings meanings = ParseProverbMeanings(text);
    EXPECT_EQ(meanings.size(), 3u);
    EXPECT_EQ(meanings.at("あいう").form, "亜以宇");
    EXPECT_EQ(meanings.at("あいう").meaning, "a; b");
    EXPECT_FALSE(meanings.at("あいう").ours);
    EXPECT_TRUE(meanings.at("かきく").ours);
    EXPECT_EQ(meanings.at("たちつ").meaning, "stands");
}

// The file the build made from the dictionary installed on this machine.
TEST(ShippedMeanings, EveryBuiltInProverbHasItsKanjiAndMeaning)
{
    std::ifstream in(KOTOBA_MEANINGS_FILE, std::ios::binary);
    ASSERT_TRUE(in) << KOTOBA_MEANINGS_FILE;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const ProverbMeanings meanings = ParseProverbMeanings(text);
    const std::set<std::string> ours = {"かねもちけんかせず",       "うりのつるにはなすびはならぬ", "おにのいぬまのせんたく",
                                        "えてにほをあげ",           "えどのかたきをながさきで",     "きがききすぎてまがぬける"};
    std::size_t fromDictionary = 0;
    for (std::u16string_view proverb : BuiltInProverbs()) {
        const std::string reading = EncodeUtf8(proverb);
        SCOPED_TRACE(reading);
        const auto found = meanings.find(reading);
        ASSERT_NE(found, meanings.end());
        EXPECT_NE(found->second.form, reading) << "no kanji form";
        EXPECT_FALSE(found->second.meaning.empty());
        EXPECT_EQ(found->second.ours, ours.count(reading) == 1);
        fromDictionary += !found->second.ours;
    }
    EXPECT_EQ(meanings.size(), std::size_t{kBuiltInCount});
    EXPECT_EQ(fromDictionary, 144u);
    // Where the dictionary's marks cannot tell, the usual written form.
    EXPECT_EQ(meanings.at("せいてんのへきれき").form, "青天の霹靂");
    EXPECT_EQ(meanings.at("せいてんのへきれき").meaning, "a bolt out of the blue");
    EXPECT_EQ(meanings.at("とらぬたぬきのかわざんよう").form, "取らぬ狸の皮算用");
    EXPECT_NE(text.find("Creative Commons"), std::string::npos);
}

}  // namespace
}  // namespace kotoba
