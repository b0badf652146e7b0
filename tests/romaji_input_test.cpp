#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/question_bank.h"
#include "core/question_sets.h"
#include "core/romaji_input.h"
#include "core/text_encoding.h"
#include "reference_input_method.h"
#include "romanize.h"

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
    std::string out = EncodeUtf8(text);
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

TEST(RomajiInput, TheSpellingsOfTheInputMethodsTableThatHadNoneHere)
{
    ExpectTyped({
        {u"wuwhu", u"うう"},
        {u"whawhiwhewho", u"うぁうぃうぇうぉ"},
        {u"kwakwikwukwekwo", u"くぁくぃくぅくぇくぉ"},
        {u"gwagwigwugwegwo", u"ぐぁぐぃぐぅぐぇぐぉ"},
        {u"swaswiswusweswo", u"すぁすぃすぅすぇすぉ"},
        {u"zwazwizwuzwezwo", u"ずぁずぃずぅずぇずぉ"},
        {u"twatwitwutwetwo", u"とぁとぃとぅとぇとぉ"},
        {u"dwadwidwudwedwo", u"どぁどぃどぅどぇどぉ"},
        {u"hwahwihwehwohwyu", u"ふぁふぃふぇふぉふゅ"},
        {u"t'id'it'ud'u", u"てぃでぃとぅどぅ"},
        {u"xyixyelyilye", u"ぃぇぃぇ"},
        {u"vyavyuvyo", u"ゔゃゔゅゔょ"},
        {u"xkaxkelkalke", u"ヵヶヵヶ"},
        // and in words, after n and a doubled consonant
        {u"ukkwa", u"うっくぁ"},
        {u"pa-thi-", u"ぱーてぃー"},
        {u"pa-t'i-", u"ぱーてぃー"},
        {u"kan'whi", u"かんうぃ"},
        {u"nwu", u"んう"},
        {u"t'a", u"t'あ"},
    });
}

TEST(RomajiInput, PunctuationKeysGiveJapaneseMarks)
{
    ExpectTyped({
        {u",", u"、"},
        {u".", u"。"},
        {u"[", u"「"},
        {u"]", u"」"},
        {u"~", u"〜"},
        {u"[kagi],maru.", u"「かぎ」、まる。"},
        {u"a~i", u"あ〜い"},
        // a pending consonant stays as typed before a mark
        {u"k.", u"k。"},
        {u"ky,", u"ky、"},
    });
}

TEST(RomajiInput, NBeforeAKeyThatIsNotALetterIsN)
{
    ExpectTyped({
        // Digits and other keys that spell nothing go in as they are.
        {u"kan1", u"かん1"},
        {u"kan ", u"かん "},
        {u"n!", u"ん!"},
        {u"n/", u"ん/"},
        {u"n１", u"ん１"},
        {u"n　", u"ん　"},
        // A mark or ー after it is the mark.
        {u"kan,", u"かん、"},
        {u"kan.", u"かん。"},
        {u"n[", u"ん「"},
        {u"n]", u"ん」"},
        {u"n~", u"ん〜"},
        {u"n-", u"んー"},
        {u"N1", u"ん1"},
        {u"ｎ1", u"ん1"},
        // Only a lone n: n that is part of a longer spelling stays.
        {u"ny1", u"ny1"},
        {u"xn1", u"ん1"},
        {u"nn1", u"ん1"},
        {u"k1", u"k1"},
        {u"1", u"1"},
    });
}

// The slip of a typist: the letter before the vowel pressed twice, then
// Backspace, then the rest. The Backspace takes the extra letter away and the
// spelling goes on as if it had not been pressed, in every family of spellings
// whose letters before the vowel are more than one.
TEST(RomajiInput, ADoubledLetterTakenBackByBackspaceLeavesTheSpellingToGoOn)
{
    const TypingCase spellings[] = {
        {u"sha", u"しゃ"},  {u"shi", u"し"},     {u"chi", u"ち"},     {u"cho", u"ちょ"},   {u"tsu", u"つ"},
        {u"tsa", u"つぁ"},  {u"kyu", u"きゅ"},   {u"gyo", u"ぎょ"},   {u"sya", u"しゃ"},   {u"zyu", u"じゅ"},
        {u"jyo", u"じょ"},  {u"tya", u"ちゃ"},   {u"cyu", u"ちゅ"},   {u"dya", u"ぢゃ"},   {u"nyo", u"にょ"},
        {u"hyu", u"ひゅ"},  {u"bya", u"びゃ"},   {u"pyo", u"ぴょ"},   {u"myu", u"みゅ"},   {u"ryo", u"りょ"},
        {u"fyu", u"ふゅ"},  {u"vyu", u"ゔゅ"},   {u"xya", u"ゃ"},     {u"lyo", u"ょ"},     {u"thi", u"てぃ"},
        {u"dhi", u"でぃ"},  {u"whi", u"うぃ"},   {u"kwa", u"くぁ"},   {u"gwa", u"ぐぁ"},   {u"swa", u"すぁ"},
        {u"zwa", u"ずぁ"},  {u"twu", u"とぅ"},   {u"dwu", u"どぅ"},   {u"hwa", u"ふぁ"},   {u"hwyu", u"ふゅ"},
        {u"wyi", u"ゐ"},    {u"xtu", u"っ"},     {u"ltsu", u"っ"},    {u"xwa", u"ゎ"},     {u"xka", u"ヵ"},
        {u"t'i", u"てぃ"},  {u"d'u", u"どぅ"},
    };
    for (const TypingCase& spelling : spellings) {
        // each letter after the first and before the last pressed twice
        for (std::size_t at = 2; at < spelling.keys.size(); ++at) {
            std::u16string slip = spelling.keys;
            slip.insert(at, {slip[at - 1], kBackspaceKey});
            SCOPED_TRACE(Utf8(slip));
            EXPECT_EQ(Utf8(Typed(slip)), Utf8(spelling.shown));
        }
    }
    // The slips of the proverbs, in words.
    ExpectTyped({
        {u"shh\ba", u"しゃ"},
        {u"kyy\bu", u"きゅ"},
        {u"ochh\biru", u"おちる"},
        {u"mattss\bu", u"まっつ"},
        {u"ishh\bi", u"いし"},
    });
}

TEST(RomajiInput, AKeyNoSpellingTakesAfterThePendingLettersBeginsASpellingOfItsOwn)
{
    ExpectTyped({
        // The pending letters stay as typed and the key goes on alone.
        {u"shh", u"shh"},
        {u"shha", u"shは"},
        {u"kyyu", u"kyゆ"},
        {u"tsya", u"tsや"},
        {u"chk", u"chk"},
        {u"nyn", u"nyn"},
        {u"nyna", u"nyな"},
        {u"xtt", u"xtt"},
        // Only a lone n or a single consonant the key doubles give ん or っ.
        {u"nk", u"んk"},
        {u"kk", u"っk"},
        {u"tch", u"っch"},
        {u"kr", u"kr"},
        // Backspace after the key leaves the pending letters to go on with.
        {u"tsy\bu", u"つ"},
        {u"nyn\ba", u"にゃ"},
        {u"chk\bo", u"ちょ"},
        // Backspace after っ or ん has settled them takes the kana shown.
        {u"kk\ba", u"っあ"},
        {u"nk\ba", u"んあ"},
    });
    // Text that was there before the pending letters: the letters of the
    // spelling still open are found as they were typed.
    EXPECT_EQ(Utf8(Typed(u"a", u"かsh")), Utf8(u"かしゃ"));
    EXPECT_EQ(Utf8(Typed(u"a", u"かshh")), Utf8(u"かshは"));
    EXPECT_EQ(Utf8(Typed(u"a", u"かt'")), Utf8(u"かt'あ"));
    EXPECT_EQ(Utf8(Typed(u"i", u"かt'")), Utf8(u"かてぃ"));
}

// The keys that type a built-in proverb in Hepburn, as the entry box takes
// them ('\r' for Enter), and every slip of the kind "the key just pressed
// once more, then Backspace" along them.
std::u16string HepburnKeys(std::u16string_view proverb)
{
    const std::string keys = romanize::Romanize(proverb, romanize::Romanization::Hepburn);
    return std::u16string(keys.begin(), keys.end());
}

std::vector<std::u16string> SlipsOf(const std::u16string& keys)
{
    std::vector<std::u16string> slips;
    for (std::size_t at = 1; at <= keys.size(); ++at) {
        if (keys[at - 1] != kCommitKey)
            slips.push_back(keys.substr(0, at) + keys[at - 1] + kBackspaceKey + keys.substr(at));
    }
    return slips;
}

TEST(RomajiInput, TheReferenceInputMethodTypesEveryProverbAndItsSlipsAsExpected)
{
    // The model the typo sweep below is held to, checked on its own.
    for (std::u16string_view proverb : BuiltInProverbs()) {
        for (auto style : {romanize::Romanization::Hepburn, romanize::Romanization::Kunrei}) {
            const std::string keys = romanize::Romanize(proverb, style);
            SCOPED_TRACE(keys);
            EXPECT_EQ(Utf8(reference::Shown(std::u16string(keys.begin(), keys.end()))), Utf8(proverb));
        }
    }
    const TypingCase cases[] = {
        {u"shh\ba", u"しゃ"}, {u"kyy\bu", u"きゅ"}, {u"ochh\biru", u"おちる"}, {u"shha", u"shは"},
        {u"kk\ba", u"っあ"},   {u"kan1", u"かん1"},   {u"kan\r", u"かん"},        {u"kya\bu", u"きう"},
        {u"onna", u"おんあ"},  {u"n'a", u"んあ"},     {u"matcha", u"まっちゃ"},   {u"q'", u"q'"},
    };
    for (const TypingCase& c : cases)
        EXPECT_EQ(Utf8(reference::Shown(c.keys)), Utf8(c.shown)) << Utf8(c.keys);
    EXPECT_EQ(SlipsOf(u"kan\r"), (std::vector<std::u16string>{u"kk\ban\r", u"kaa\bn\r", u"kann\b\r"}));
}

// Every slip at every place of every answer: key after key, the box shows
// what the input method shows, so the answer is reached exactly when it
// would be reached there. What differs, the first few of it in `listed`.
std::size_t SlipsThatDiffer(const std::vector<std::u16string>& answers, std::string& listed)
{
    std::vector<std::string> differing;
    for (const std::u16string& answer : answers) {
        for (const std::u16string& slip : SlipsOf(HepburnKeys(answer))) {
            reference::Composer inputMethod;
            std::u16string box;
            for (std::size_t i = 0; i < slip.size(); ++i) {
                box = TypeRomaji(box, slip[i]);
                inputMethod.Type(slip[i]);
                if (box != inputMethod.Shown()) {
                    differing.push_back(Utf8(slip) + " after key " + std::to_string(i + 1) + ": " + Utf8(box) +
                                        " where the input method shows " + Utf8(inputMethod.Shown()));
                    break;
                }
            }
        }
    }
    for (std::size_t i = 0; i < differing.size() && i < 10; ++i)
        listed += "\n  " + differing[i];
    return differing.size();
}

TEST(RomajiInput, EverySlipOfTheBuiltInProverbsGoesAsInAnInputMethod)
{
    const std::vector<std::u16string> proverbs(BuiltInProverbs().begin(), BuiltInProverbs().end());
    std::string listed;
    const std::size_t differing = SlipsThatDiffer(proverbs, listed);
    EXPECT_EQ(differing, 0u) << differing << " slips differ, among them:" << listed;
}

// Every reading of the question sets the build made from the dictionary,
// typed key by key in Hepburn and in Kunrei, reaches the reading in the box
// as in the input method; and every slip along it in Hepburn goes as there.
TEST(RomajiInput, EveryReadingOfTheQuestionSetsIsTypedAsInAnInputMethod)
{
    std::vector<std::u16string> readings;
    for (const char* path : {KOTOBA_PROVERBS_SET_FILE, KOTOBA_IDIOMS_SET_FILE}) {
        const QuestionSetRead read = ReadQuestionSetFile(path);
        ASSERT_TRUE(read.ok()) << path;
        for (const SetQuestion& question : read.questions)
            readings.push_back(question.reading);
    }
    std::vector<std::string> untyped;
    for (const std::u16string& reading : readings) {
        for (auto style : {romanize::Romanization::Hepburn, romanize::Romanization::Kunrei}) {
            const std::string romaji = romanize::Romanize(reading, style);
            const std::u16string keys(romaji.begin(), romaji.end());
            const std::u16string box = Typed(keys);
            const std::u16string inputMethod = reference::Shown(keys);
            if (box != reading || inputMethod != reading)
                untyped.push_back(Utf8(keys) + " gives " + Utf8(box) + " where the input method gives " +
                                  Utf8(inputMethod) + " for " + Utf8(reading));
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < untyped.size() && i < 10; ++i)
        listed += "\n  " + untyped[i];
    EXPECT_TRUE(untyped.empty()) << untyped.size() << " of " << readings.size() * 2 << " differ, among them:" << listed;
    listed.clear();
    const std::size_t differing = SlipsThatDiffer(readings, listed);
    EXPECT_EQ(differing, 0u) << differing << " slips differ, among them:" << listed;
}

TEST(RomajiInput, EveryPrintableKeyOfAKeyboardIsATypingKey)
{
    for (char16_t key : std::u16string(u"azAZｚＡ-'09 .,[]~!/_＠１，　"))
        EXPECT_TRUE(IsTypingKey(key)) << static_cast<int>(key);
    for (char16_t key : std::u16string(u"あー漢é\b\r\t\x7f"))
        EXPECT_FALSE(IsTypingKey(key)) << static_cast<int>(key);
}

TEST(RomajiInput, AnAnswerWithLatinLettersIsTypedAsItIs)
{
    // Accented letters too, with no plain letter beside them.
    for (std::u16string answer :
         {u"ABC", u"abc", u"ＡＢＣ", u"ｘ", u"カフェ・オ・lait", u"café", u"é", u"ÀÖ", u"ø", u"ǅ", u"ỳ"})
        EXPECT_TRUE(ContainsLatinLetter(answer)) << Utf8(answer);
    for (std::u16string answer : {u"", u"おににかなぼう", u"カタカナ", u"漢字", u"1-2'3", u"ｰ－＠", u"2×3÷1"})
        EXPECT_FALSE(ContainsLatinLetter(answer)) << Utf8(answer);
}

TEST(RomajiInput, AMarkKeyGoesInAsTypedOnlyForAnAnswerThatHoldsThatMark)
{
    struct Case {
        std::u16string_view answer;
        char16_t key;
        bool asTyped;
    };
    for (const Case& c : std::initializer_list<Case>{
             {u"1,000えん", u',', true},  {u"1,000えん", u'.', false}, {u"けん-けん", u'-', true},
             {u"けんーけん", u'-', false}, {u"[あ]", u'[', true},      {u"[あ]", u']', true},
             {u"あ~い", u'~', true},      {u"あ～い", u'~', false},    {u"1,000えん", u'1', false},
             {u"1,000えん", u'n', false}, {u"、。", u',', false}}) {
        EXPECT_EQ(KeepsMarkAsTyped(c.answer, c.key), c.asTyped) << static_cast<int>(c.key);
    }
    // A pending n settles before the mark, as before any key that is not a letter.
    EXPECT_EQ(TypeMarkAsTyped(u"えn", u','), u"えん,");
    EXPECT_EQ(TypeMarkAsTyped(u"えk", u'.'), u"えk.");
    EXPECT_EQ(TypeMarkAsTyped(u"", u'-'), u"-");
}

}  // namespace
}  // namespace kotoba
