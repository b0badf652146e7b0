// The question sets the build makes from the dictionary: which entries and
// readings become questions, with what form and meaning, and the files the
// build made from the dictionary installed on this machine.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/proverb_meanings.h"
#include "core/question_bank.h"
#include "core/question_set_builder.h"
#include "core/question_sets.h"
#include "core/text_encoding.h"
#include "euc_jp.h"

namespace kotoba {
namespace {

// A dictionary of our own in the layout of Debian's edict, its glosses
// written for this test.
const char kFixture[] =
    "　？？？ /a head line in the layout of an entry/Copyright/\n"
    // A built-in proverb: it keeps the form and meaning the notebook has.
    "猿も木から落ちる [さるもきからおちる] /(exp) (proverb) the dictionary's words for it/\n"
    // One reading in two tagged entries is one question; the first entry's
    // form agrees and is marked common.
    "急がば回れ [いそがばまわれ] /(exp) (proverb) the long way is the short one/(P)/\n"
    "急がば廻れ [いそがばまわれ] /(exp) (proverb) a second entry for the same words/\n"
    // A word that sounds the same but is no proverb is not chosen, even first
    // and common; nor is an untagged entry a question of its own, even with
    // the word in its glosses.
    "済めば都 [すめばみやこ] /(exp) a town one is done with (no proverb)/(P)/\n"
    "住めば都 [すめばみやこ] /(exp) (proverb) any place grows on you/\n"
    "出る杭は打たれる [でるくいはうたれる] /(exp) the nail that sticks out is hit (an untagged proverb)/\n"
    // Several readings of one entry: hiragana ones are questions each,
    // a katakana one and a mixed one are not.
    "嘘から出た実 [ウソカラデタマコト;うそからでたまこと;うそからでたマコト] /(exp) (proverb) a lie that came true/\n"
    // Too short, too long (21 kana), all one kana; 3 and 20 kana are fine.
    "鬼 [おに] /(n) (proverb) two kana/\n"
    "長長 [ながいながいながいながいながいながいながい] /(exp) (proverb) twenty-one kana/\n"
    "母母 [ははは] /(exp) (proverb) one kana thrice/\n"
    "蟻穴 [ありあな] /(exp) (proverb) four kana/\n"
    "長諺 [ながいながいながいながいながいながいなが] /(exp) (proverb) twenty kana/\n"
    // In あいうえお order が comes with か, not after it as in the codes.
    "果報は寝て待て [かほうはねてまて] /(exp) (proverb) good things come to those who wait/\n"
    "餓鬼も人数 [がきもにんずう] /(exp) (proverb) every little helps/\n"
    // Four-character idioms, tags alone or among others; an entry may be both,
    // and an idiom's glosses may say "proverb".
    "一石二鳥 [いっせきにちょう] /(n) (yoji) two birds with one stone/(P)/\n"
    "花鳥風月 [かちょうふうげつ] /(n,yoji) the beauties of nature (a proverb of poets)/\n"
    "因果応報 [いんがおうほう] /(exp,yoji,proverb) what goes around comes around/\n"
    // A reading that belongs to one form only.
    "一攫千金;一獲千金 [いっかくせんきん;いちかくせんきん(一獲千金)] /(n) (yoji) sudden riches/\n"
    // Katakana alone.
    "アイウエオ順 [アイウエオジュン] /(n) (yoji) a katakana reading/\n";

// The built-in proverbs as data/meanings.txt has them, of our own here.
ProverbMeanings BuiltIn()
{
    return {{"さるもきからおちる", {"猿も木から落ちる", "even experts slip", true}}};
}

struct Question {
    const char* reading;
    const char* form;
    const char* meaning;
    const char* source;
};

TEST(QuestionSetBuilder, TheTaggedEntriesReadingsInAiueoOrder)
{
    struct Case {
        QuestionSet set;
        std::vector<Question> questions;
    };
    const Case cases[] = {
        {QuestionSet::Proverbs,
         {
             {"ありあな", "蟻穴", "four kana", "EDICT"},
             {"いそがばまわれ", "急がば回れ", "the long way is the short one", "EDICT"},
             {"いんがおうほう", "因果応報", "what goes around comes around", "EDICT"},
             {"うそからでたまこと", "嘘から出た実", "a lie that came true", "EDICT"},
             {"がきもにんずう", "餓鬼も人数", "every little helps", "EDICT"},
             {"かほうはねてまて", "果報は寝て待て", "good things come to those who wait", "EDICT"},
             {"さるもきからおちる", "猿も木から落ちる", "even experts slip", "own"},
             {"すめばみやこ", "住めば都", "any place grows on you", "EDICT"},
             {"ながいながいながいながいながいながいなが", "長諺", "twenty kana", "EDICT"},
         }},
        {QuestionSet::Idioms,
         {
             {"いちかくせんきん", "一獲千金", "sudden riches", "EDICT"},
             {"いっかくせんきん", "一攫千金", "sudden riches", "EDICT"},
             {"いっせきにちょう", "一石二鳥", "two birds with one stone", "EDICT"},
             {"いんがおうほう", "因果応報", "what goes around comes around", "EDICT"},
             {"かちょうふうげつ", "花鳥風月", "the beauties of nature (a proverb of poets)", "EDICT"},
         }},
    };
    const std::string dictionary = ToEucJp(kFixture);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DictionaryTagOf(c.set)));
        const QuestionSetBuild build = BuildQuestionSet(c.set, dictionary, BuiltIn());
        EXPECT_EQ(build.count, c.questions.size());
        // The file as the game reads it, whole, and as it is written.
        const QuestionSetRead read = ParseQuestionSet(build.text);
        ASSERT_TRUE(read.ok()) << InJapanese(read.failure.back());
        std::string expected = QuestionCountLine(c.questions.size());
        for (const Question& q : c.questions)
            expected += std::string(q.reading) + '\t' + q.form + '\t' + q.meaning + '\t' + q.source + '\n';
        const std::size_t firstQuestion = build.text.find("\n" + std::string(c.questions[0].reading)) + 1;
        EXPECT_EQ(build.text.substr(0, build.text.find('\n') + 1) + build.text.substr(firstQuestion), expected);
    }
}

// The credit the dictionary's licence asks of an adaptation, after the count
// the menu reads first.
TEST(QuestionSetBuilder, CreditsTheDictionaryUnderItsLicence)
{
    const std::string dictionary = ToEucJp(kFixture);
    for (QuestionSet set : {QuestionSet::Proverbs, QuestionSet::Idioms}) {
        const std::string text = BuildQuestionSet(set, dictionary, BuiltIn()).text;
        EXPECT_TRUE(text.starts_with(kQuestionCountLine));
        const std::size_t questions = text.find("\n" + std::string(set == QuestionSet::Proverbs ? "あり" : "いち"));
        for (const std::string& part : std::vector<std::string>{
                 "James William Breen", "Electronic Dictionary Research and Development Group", "https://www.edrdg.org/",
              "Creative Commons", "Attribution-ShareAlike", "https://creativecommons.org/licenses/by-sa/3.0/",
              "reading<TAB>kanji form<TAB>meaning<TAB>source", "(" + std::string(DictionaryTagOf(set)) + ")"}) {
            const std::size_t at = text.find(part);
            EXPECT_NE(at, std::string::npos) << part;
            EXPECT_LT(at, questions) << part;
        }
    }
}

TEST(QuestionSetBuilder, NothingTaggedMakesAnEmptySet)
{
    const QuestionSetBuild build =
        BuildQuestionSet(QuestionSet::Idioms, ToEucJp("猿も木から落ちる [さるもきからおちる] /(exp) (proverb) a/\n"), {});
    EXPECT_EQ(build.count, 0u);
}

// The files the build made from the dictionary installed on this machine.
std::string FileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedQuestionSets, ReadWholeAndTheBuiltInProverbsKeepTheirMeanings)
{
    const ProverbMeanings builtIn = ParseProverbMeanings(FileText(KOTOBA_MEANINGS_FILE));
    ASSERT_EQ(builtIn.size(), std::size_t{kBuiltInCount});
    // Debian 12's edict gives about 825 proverbs and 3,060 idioms: far fewer
    // means the rules lost most of them.
    const struct {
        const char* path;
        std::size_t atLeast;
    } sets[] = {{KOTOBA_PROVERBS_SET_FILE, 750}, {KOTOBA_IDIOMS_SET_FILE, 2750}};
    std::size_t builtInMet = 0;
    for (const auto& set : sets) {
        SCOPED_TRACE(set.path);
        const std::string text = FileText(set.path);
        const QuestionSetRead read = ParseQuestionSet(text);
        ASSERT_TRUE(read.ok()) << InJapanese(read.failure.back());
        EXPECT_EQ(ReadQuestionSetCount(set.path).count, read.questions.size());
        EXPECT_GE(read.questions.size(), set.atLeast);
        for (const SetQuestion& question : read.questions) {
            const auto found = builtIn.find(EncodeUtf8(question.reading));
            if (found == builtIn.end())
                continue;
            ++builtInMet;
            SCOPED_TRACE(found->first);
            EXPECT_EQ(question.meaning.form, found->second.form);
            EXPECT_EQ(question.meaning.meaning, found->second.meaning);
            EXPECT_EQ(question.meaning.ours, found->second.ours);
        }
    }
    // Many of the built-in proverbs are among the dictionary's.
    EXPECT_GT(builtInMet, 50u);
}

}  // namespace
}  // namespace kotoba
