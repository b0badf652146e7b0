// The kanji forms and meanings of the notebook: the dictionary's entries as
// the build-time tool reads and chooses them, and the file the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <unordered_set>

#include "core/edict_entries.h"
#include "core/meanings_builder.h"
#include "core/proverb_meanings.h"
#include "core/question_bank.h"
#include "core/text_encoding.h"
#include "euc_jp.h"

namespace kotoba {
namespace {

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

// The glosses of each sense, "a|b / c".
std::string Senses(const EdictEntry& entry)
{
    std::vector<std::string> senses;
    for (const std::vector<std::string>& sense : entry.senses)
        senses.push_back(Joined(sense));
    return Joined(senses, " / ");
}

// Every line of the dictionary in these tests, its glosses above all, is
// written for them in the dictionary's layout: nothing of the dictionary
// itself is kept in the repository.
TEST(DictionaryLine, ReadsBothLayouts)
{
    struct Case {
        const char* line;
        const char* kanjiForms;
        const char* readings;
        const char* senses;
        const char* tags;
        bool common;
    };
    const Case cases[] = {
        {"猿も木から落ちる [さるもきからおちる] /(exp) (proverb) the best climber slips now and then/skill is no shield against slips/",
         "猿も木から落ちる", "さるもきからおちる", "the best climber slips now and then|skill is no shield against slips",
         "exp proverb", false},
        {"雲泥の差 [うんでいのさ] /(exp,n) as far apart as clouds and mud/nothing alike/(P)/", "雲泥の差", "うんでいのさ",
         "as far apart as clouds and mud|nothing alike", "exp n", true},
        {"鬼に金棒 [おににかなぼう] /(exp) (id) strength added to strength/(handing) an iron club to a demon/", "鬼に金棒",
         "おににかなぼう", "strength added to strength|(handing) an iron club to a demon", "exp id", false},
        // Numbered senses stay apart, each with its glosses.
        {"犬も歩けば棒に当たる [いぬもあるけばぼうにあたる] /(exp) (1) (proverb) stepping out invites trouble/a wandering dog "
         "meets a stick/(exp) (2) (proverb) stepping out invites luck/",
         "犬も歩けば棒に当たる", "いぬもあるけばぼうにあたる",
         "stepping out invites trouble|a wandering dog meets a stick / stepping out invites luck", "1 2 exp proverb", false},
        {"脳ある鷹は爪を隠す [のうあるたかはつめをかくす] /(iK) (exp) (proverb) real talent keeps quiet/",
         "脳ある鷹は爪を隠す", "のうあるたかはつめをかくす", "real talent keeps quiet", "exp iK proverb", false},
        // The layout with several forms and readings on one line.
        {"晴天の霹靂;青天の霹靂(P);青天のへきれき(iK) [せいてんのへきれき(P);せいてんのへきれ(青天のへきれき)] "
         "/(exp,n) (id) {met} thunder from a clear sky/(quite) with no warning at all/EntL1234567X/",
         "晴天の霹靂|青天の霹靂(P)|青天のへきれき(irregular)", "せいてんのへきれき(P)|せいてんのへきれ(for 青天のへきれき)",
         "thunder from a clear sky|(quite) with no warning at all", "exp id met n", false},
        // A word in kana alone.
        {"あばたもえくぼ /(exp) (uk) a lover sees no flaws/", "", "あばたもえくぼ", "a lover sees no flaws", "exp uk", false},
        {"ヽ /(unc) a mark that repeats a katakana/", "", "ヽ", "a mark that repeats a katakana", "unc", false},
        // A parenthesis that is words of the gloss stays, even one shaped like a tag.
        {"読み [よみ] /(n) (very rare) a way of reading/(ger: Lesen) saying aloud/", "読み", "よみ",
         "(very rare) a way of reading|(ger: Lesen) saying aloud", "n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<EdictEntry> entry = ParseEdictLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(Forms(entry->kanjiForms), c.kanjiForms);
        EXPECT_EQ(Forms(entry->readings), c.readings);
        EXPECT_EQ(Senses(*entry), c.senses);
        EXPECT_EQ(Joined({entry->tags.begin(), entry->tags.end()}, " "), c.tags);
        EXPECT_EQ(entry->common, c.common);
    }
    for (const char* notAnEntry : {"", "no glosses here", "語 [ご] /", "語 [ご] /(n)/", " /gloss/"})
        EXPECT_FALSE(ParseEdictLine(notAnEntry).has_value()) << notAnEntry;
}

TEST(DictionaryLine, ReadableMeaningInOneStyle)
{
    struct Case {
        const char* line;
        const char* meaning;
    };
    const Case cases[] = {
        // The first glosses, in the dictionary's order.
        {"語 [ご] /(n) gloss one/gloss two/gloss three/gloss four/", "gloss one; gloss two; gloss three"},
        // Numbered senses, each with its first glosses.
        {"語 [ご] /(n) (1) near one/near two/near three/(n) (2) far one/", "(1) near one; near two; (2) far one"},
        {"語 [ご] /(1) the near sense/(2) the far sense/(3) the farthest sense/",
         "(1) the near sense; (2) the far sense; (3) the farthest sense"},
        // A sense number on the first gloss alone is no second sense.
        {"語 [ご] /(n) (1) the only sense/said another way/", "the only sense; said another way"},
        // Written as capitalised sentences: in lower case as all others, but I.
        {"語 [ご] /(exp) (proverb) The worst talkers talk longest/I have heard this before/A dull speech never ends/",
         "the worst talkers talk longest; I have heard this before; a dull speech never ends"},
        // One capitalised gloss, or one among others, may begin with a name.
        {"語 [ご] /(exp) Osaka dreams follow Kyoto dreams/", "Osaka dreams follow Kyoto dreams"},
        {"語 [ご] /(exp) a plain gloss/Kyoto first/", "a plain gloss; Kyoto first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<EdictEntry> entry = ParseEdictLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(ReadableMeaning(*entry), c.meaning);
    }
}

TEST(FormAgreement, KanaInOrderAndKanjiAsTheDictionaryReadsThem)
{
    // Words that teach the runs of kanji below how they read.
    const char* const words[] = {
        "茄子 [なす;なすび] /(n) a purple vegetable/",
        "腐る [くさる] /(v5r) what old fruit does/",
        "一 [いち] /(num) the first number/",
        "積もる [つもる] /(v5r) what snow does overnight/",
        "地固め [じがため] /(n) making the ground firm/",
        "一獲千金;一攫千金 [いっかくせんきん;いちかくせんきん(一獲千金)] /(n) riches at a stroke/",
        "なす [なす] /(n) a word in kana alone teaches nothing/",
    };
    const std::unordered_set<std::string> wanted = {"茄子", "腐", "一", "積", "地固", "一獲千金", "一攫千金"};
    KanjiRunReadings runs;
    for (const char* word : words)
        runs.Learn(ParseEdictLine(word).value(), wanted);

    struct Case {
        const char* form;
        const char* reading;
        bool agrees;
    };
    const Case cases[] = {
        {"瓜の蔓には茄子はならぬ", "うりのつるにはなすびはならぬ", true},
        // 茄子 would stand for はなすび.
        {"瓜の蔓に茄子はならぬ", "うりのつるにはなすびはならぬ", false},
        {"茄子", "なすび", true},
        {"茄子", "かぼちゃ", false},
        // Sounds change where words join: voiced, or a last ち said as っ.
        {"宝の持ち腐れ", "たからのもちぐされ", true},
        {"雨降って地固まる", "あめふってじかたまる", true},
        {"一とき", "いっとき", true},
        {"塵も積もれば山となる", "ちりもつもればやまとなる", true},
        // A reading that belongs to another form of the word.
        {"一獲千金", "いちかくせんきん", true},
        {"一攫千金", "いちかくせんきん", false},
        // Kanji the dictionary does not have as a word stand for any kana, but some.
        {"猿も木から落ちる", "さるもきからおちる", true},
        {"鬼に", "に", false},
        // The form's kana, katakana as hiragana, in order, and all of the reading.
        {"ウソから出たマコト", "うそからでたまこと", true},
        {"猿も木から落ちる", "さるもきからおちろ", false},
        {"猿も木から", "さるもきからおちる", false},
        {"木から猿も落ちる", "さるもきからおちる", false},
        // Punctuation is not read.
        {"犬も歩けば、棒に当たる", "いぬもあるけばぼうにあたる", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormAgreesWithReading(c.form, c.reading, runs), c.agrees) << c.form << " " << c.reading;
    EXPECT_EQ(KanjiRuns("瓜の蔓には茄子はならぬ"), (std::vector<std::string>{"瓜", "蔓", "茄子"}));
}

// A dictionary of our own in the layout of Debian's edict, written in EUC-JP
// by the test. Several lines for one reading, forms marked common and
// irregular, entries tagged and not, alternative readings of one entry,
// a reading that belongs to one form only, forms whose kana do not agree
// with the reading, numbered senses, and a line in another encoding.
const char kFixture[] =
    "　？？？ /a head line in the layout of an entry/Copyright/\n"
    // Only the tagged entry is a proverb; the other is a word that sounds
    // the same, and even marked common and first it is not chosen.
    "済めば都 [すめばみやこ] /(n) a town one is done with/(P)/\n"
    "住めば都 [すめばみやこ] /(exp) (proverb) any place grows on you/a new town becomes home in time/the longer you "
    "stay, the dearer it gets/the place you live is the best place/\n"
    // (P) on the whole entry picks that line among equals.
    "玉に疵 [たまにきず] /(exp,n) (id) one small blemish/a single flaw in fine work/\n"
    "玉に瑕 [たまにきず] /(exp,n) (id) one small blemish/a single flaw in fine work/(P)/\n"
    // (P) on one form of a line with several.
    "嘘も方便;うそも方便(P) [うそもほうべん] /(exp) (proverb) a lie can serve a good end/EntL1000010X/\n"
    // An irregular form gives way to a regular one, and a form in kana to
    // the one with more kanji.
    "脳ある鷹は爪を隠す [のうあるたかはつめをかくす] /(iK) (exp) (proverb) the able keep their skill out of sight/\n"
    "能ある鷹は爪を隠す [のうあるたかはつめをかくす] /(exp) (proverb) the able keep their skill out of sight/\n"
    "のうある鷹はつめを隠す [のうあるたかはつめをかくす] /(exp) (proverb) the able keep their skill out of sight/\n"
    // Alternative readings on one line; the second belongs to one form only.
    "一獲千金;一攫千金 [いっかくせんきん;いちかくせんきん(一獲千金)] /(n,adj-no) (yoji) sudden riches/a fortune at one stroke/\n"
    // A kana word with no kanji form, tags to drop and numbered senses.
    "あばたもえくぼ /(exp) (uk) (1) (proverb) love overlooks every flaw/(2) (when smitten) scars look like dimples/\n"
    // A form with kanji before the bare kana, be it a word of its own or a
    // form in katakana, whatever the order.
    "とうふにかすがい /(exp) (id) a nail driven into tofu/\n"
    "トウフにカスガイ;豆腐に鎹 [とうふにかすがい] /(exp) (id) a nail driven into tofu/\n"
    // Equal in every mark: the preferred form of the test's own list wins.
    "棚から牡丹餅 [たなからぼたもち] /(exp,n) (id) luck out of nowhere/\n"
    "棚からぼた餅 [たなからぼたもち] /(exp,n) (id) luck out of nowhere/\n"
    // The game's own file speaks for this one instead.
    "絵に描いた餅 [えにかいたもち] /(exp) (id) a plan that feeds nobody/\n"
    // The first form, marked common, lacks the は of the reading's には: the
    // one that has it is chosen. 茄子 reads なす or なすび.
    "茄子 [なす;なすび] /(n) a purple vegetable/\n"
    "南瓜 [かぼちゃ] /(n) an orange gourd/\n"
    "瓜の蔓に茄子はならぬ [うりのつるにはなすびはならぬ] /(exp) (proverb) a vine bears only its own fruit/(P)/\n"
    "瓜の蔓には茄子はならぬ [うりのつるにはなすびはならぬ] /(exp) (proverb) a vine bears only its own fruit/\n"
    // No form of the dictionary agrees with this reading.
    "茄子の花 [はなすびのはな] /(exp) (id) a flower that always bears/\n"
    // Written as sentences.
    "下手の長談義 [へたのながだんぎ] /(exp) (proverb) The worst talkers talk longest/I have heard this speech before/\n";

struct FixtureBuild {
    MeaningsBuild build;
    ProverbMeanings meanings;
};

FixtureBuild BuildFromFixture(const std::vector<std::string>& readings, const std::string& own,
                              const std::string& preferred)
{
    // A line of Latin-1, which is no EUC-JP, is passed over.
    const std::string dictionary = ToEucJp(kFixture) + "caf\xE9 [\xFF] /not EUC-JP/\n";
    FixtureBuild result{BuildMeanings(readings, dictionary, own, preferred), {}};
    result.meanings = ParseProverbMeanings(result.build.text);
    return result;
}

// The credit the dictionary's licence asks of an adaptation: its authors,
// where the dictionary is, and the licence the file is under.
void ExpectCredit(const std::string& text)
{
    for (const char* part : {"James William Breen", "Electronic Dictionary Research and Development Group",
                             "https://www.edrdg.org/", "Creative Commons", "Attribution-ShareAlike",
                             "https://creativecommons.org/licenses/by-sa/3.0/", "Source own:"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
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
        {"すめばみやこ", "住めば都", "any place grows on you; a new town becomes home in time; the longer you stay, the dearer it gets",
         false},
        {"たまにきず", "玉に瑕", "one small blemish; a single flaw in fine work", false},
        {"うそもほうべん", "うそも方便", "a lie can serve a good end", false},
        {"のうあるたかはつめをかくす", "能ある鷹は爪を隠す", "the able keep their skill out of sight", false},
        {"いっかくせんきん", "一獲千金", "sudden riches; a fortune at one stroke", false},
        {"いちかくせんきん", "一獲千金", "sudden riches; a fortune at one stroke", false},
        {"あばたもえくぼ", "あばたもえくぼ", "(1) love overlooks every flaw; (2) (when smitten) scars look like dimples", false},
        {"たなからぼたもち", "棚からぼた餅", "luck out of nowhere", false},
        {"とうふにかすがい", "豆腐に鎹", "a nail driven into tofu", false},
        {"うりのつるにはなすびはならぬ", "瓜の蔓には茄子はならぬ", "a vine bears only its own fruit", false},
        {"へたのながだんぎ", "下手の長談義", "the worst talkers talk longest; I have heard this speech before", false},
        // Our own file, for a reading the dictionary lacks...
        {"かねもちけんかせず", "金持ち喧嘩せず", "the rich do not quarrel", true},
        // ...and over the dictionary for one it has.
        {"えにかいたもち", "絵に描いた餅", "a painted cake", true},
    };
    std::vector<std::string> readings;
    for (const Case& c : cases)
        readings.emplace_back(c.reading);
    const std::string own =
        "# our own\n"
        "かねもちけんかせず\t金持ち喧嘩せず\tthe rich do not quarrel\n"
        "\n"
        "えにかいたもち\t絵に描いた餅\ta painted cake\r\n"
        "a line without tabs\n";
    const std::string preferred = "# usual forms\nたなからぼたもち\t棚からぼた餅\n";
    const FixtureBuild fixture = BuildFromFixture(readings, own, preferred);

    EXPECT_TRUE(fixture.build.missing.empty()) << Joined(fixture.build.missing);
    EXPECT_TRUE(fixture.build.preferredNotFound.empty());
    EXPECT_TRUE(fixture.build.disagreeing.empty()) << Joined(fixture.build.disagreeing);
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
    EXPECT_LT(fixture.build.text.find("すめばみやこ"), fixture.build.text.find("たまにきず"));
    ExpectCredit(fixture.build.text);
    EXPECT_LT(fixture.build.text.find("Development Group"), fixture.build.text.find("すめばみやこ"));
}

TEST(MeaningsTool, NamesWhatItCannotFind)
{
    const FixtureBuild fixture = BuildFromFixture(
        {"すめばみやこ", "どこにもないことわざ", "たなからぼたもち", "はなすびのはな", "うりのつるにはかぼちゃはならぬ"},
        // Our own form is held to the reading as well: 南瓜 would stand for はかぼちゃ.
        "うりのつるにはかぼちゃはならぬ\t瓜の蔓に南瓜はならぬ\ta saying of our own\n", "たなからぼたもち\t棚から餅\n");
    EXPECT_EQ(fixture.build.missing, std::vector<std::string>{"どこにもないことわざ"});
    // A preferred form the dictionary does not have leaves its own choice.
    EXPECT_EQ(fixture.build.preferredNotFound, std::vector<std::string>{"たなからぼたもち"});
    EXPECT_EQ(fixture.meanings.at("たなからぼたもち").form, "棚から牡丹餅");
    EXPECT_EQ(fixture.build.disagreeing, (std::vector<std::string>{"はなすびのはな", "うりのつるにはかぼちゃはならぬ"}));
}

TEST(MeaningsTool, AReadingOfOneFormOnlyGoesWithThatForm)
{
    const std::vector<EdictEntry> entries = {
        ParseEdictLine("一攫千金;一獲千金 [いっかくせんきん;いちかくせんきん(一獲千金)] /(n) (yoji) sudden riches/").value()};
    // Nothing known of how the kanji read: the reading's own mark decides.
    const KanjiRunReadings nothingKnown;
    EXPECT_EQ(ChooseWriting(entries, "いちかくせんきん", nothingKnown).value().form, "一獲千金");
    EXPECT_EQ(ChooseWriting(entries, "いっかくせんきん", nothingKnown).value().form, "一攫千金");
    EXPECT_FALSE(ChooseWriting(entries, "いっかく", nothingKnown).has_value());
}

TEST(MeaningsTool, APreferredFormThatDisagreesIsNotChosen)
{
    const FixtureBuild fixture =
        BuildFromFixture({"うりのつるにはなすびはならぬ"}, "", "うりのつるにはなすびはならぬ\t瓜の蔓に茄子はならぬ\n");
    EXPECT_EQ(fixture.meanings.at("うりのつるにはなすびはならぬ").form, "瓜の蔓には茄子はならぬ");
    EXPECT_EQ(fixture.build.preferredNotFound, std::vector<std::string>{"うりのつるにはなすびはならぬ"});
    EXPECT_TRUE(fixture.build.disagreeing.empty());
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
ProverbMeanings ShippedMeanings(std::string* text = nullptr)
{
    std::ifstream in(KOTOBA_MEANINGS_FILE, std::ios::binary);
    EXPECT_TRUE(in) << KOTOBA_MEANINGS_FILE;
    const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text)
        *text = read;
    return ParseProverbMeanings(read);
}

TEST(ShippedMeanings, EveryBuiltInProverbHasItsKanjiAndMeaning)
{
    std::string text;
    const ProverbMeanings meanings = ShippedMeanings(&text);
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
    EXPECT_EQ(meanings.at("とらぬたぬきのかわざんよう").form, "取らぬ狸の皮算用");
    // The reading's には is in the form.
    EXPECT_EQ(meanings.at("うりのつるにはなすびはならぬ").form, "瓜の蔓には茄子はならぬ");
    ExpectCredit(text);
}

// The style of the meanings the player reads, over what the dictionary gives
// for all the built-in proverbs.
TEST(ShippedMeanings, OneStyleForEveryMeaning)
{
    const ProverbMeanings meanings = ShippedMeanings();
    ASSERT_FALSE(meanings.empty());
    // The dictionary numbers two opposite senses of these: kept apart.
    for (const char* reading : {"いぬもあるけばぼうにあたる", "なさけはひとのためならず"}) {
        const std::string& meaning = meanings.at(reading).meaning;
        EXPECT_TRUE(meaning.starts_with("(1) ")) << reading << ": " << meaning;
        EXPECT_NE(meaning.find("; (2) "), std::string::npos) << reading << ": " << meaning;
    }
    for (const auto& [reading, meaning] : meanings) {
        SCOPED_TRACE(reading + ": " + meaning.meaning);
        // A "(2)" never comes without its "(1)".
        EXPECT_EQ(meaning.meaning.find("(2) ") == std::string::npos, !meaning.meaning.starts_with("(1) "));
        // Every gloss begins in lower case, as a phrase, but for I.
        std::string_view rest = meaning.meaning;
        for (;;) {
            std::string_view gloss = rest.substr(0, rest.find("; "));
            if (gloss.size() > 4 && gloss[0] == '(' && gloss[2] == ')')
                gloss.remove_prefix(4);
            ASSERT_FALSE(gloss.empty());
            EXPECT_TRUE(!(gloss[0] >= 'A' && gloss[0] <= 'Z') || gloss.starts_with("I ") || gloss.starts_with("I'"))
                << gloss;
            if (rest.find("; ") == std::string_view::npos)
                break;
            rest.remove_prefix(rest.find("; ") + 2);
        }
    }
}

}  // namespace
}  // namespace kotoba
