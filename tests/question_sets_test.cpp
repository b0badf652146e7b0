/*
 * Checks how a question set's text becomes the questions a game draws. The first tests parse sets
 * from strings, then from a scratch file, and expect damage to give no questions and a failure
 * whose lines say what is wrong and where. The later ones map settings keys to sets, put a set
 * into the bank ahead of the own questions, and let the picker draw from that bank with scripted
 * numbers. The damaged cases are cut and spliced from the same good text, so changing that text
 * shifts the line numbers and byte counts they expect.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/question_bank.h"
#include "core/question_picker.h"
#include "core/question_sets.h"
#include "scripted_random.h"

namespace kotoba {
namespace {

const std::string kHeader =
    "#questions=2\n"
    "# A set of the game's; its credit and licence.\n";
const std::string kGood = kHeader + "いっせきにちょう\t一石二鳥\tkilling two birds with one stone\tEDICT\n"
                                    "かちょうふうげつ\t花鳥風月\tbeauties of nature\tEDICT\n";

TEST(QuestionSetFile, ReadsItsQuestionsInOrder)
{
    // The second text ends its count line in CRLF and goes straight on to the questions: the count
    // must still read as 2, and the comment line may be absent.
    for (const std::string& bytes : {kGood, std::string("#questions=2\r\n") + kGood.substr(kHeader.size())}) {
        const QuestionSetRead read = ParseQuestionSet(bytes);
        ASSERT_TRUE(read.ok()) << InJapanese(read.failure.back());
        ASSERT_EQ(read.questions.size(), 2u);
        EXPECT_EQ(read.questions[0].reading, u"いっせきにちょう");
        EXPECT_EQ(read.questions[0].meaning.form, "一石二鳥");
        EXPECT_EQ(read.questions[1].reading, u"かちょうふうげつ");
        EXPECT_EQ(read.questions[1].meaning.meaning, "beauties of nature");
    }
}

TEST(QuestionSetFile, ADamagedFileGivesNoQuestionsAndSaysWhere)
{
    // Must stay the same as the last line of kGood, since its size is what "a file cut short"
    // takes off, leaving one question against a count of 2.
    const std::string second = "かちょうふうげつ\t花鳥風月\tbeauties of nature\tEDICT\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string said;  // in the last line of the failure
    } cases[] = {
        {"no count", kGood.substr(kHeader.find('\n') + 1), "最初の行に問題の数がありません"},
        {"an empty file", "", "最初の行に問題の数がありません"},
        {"a count of nothing", "#questions=\n" + second, "最初の行に問題の数がありません"},
        {"a count that is no number", "#questions=2x\n" + second, "最初の行に問題の数がありません"},
        {"a file cut short", kGood.substr(0, kGood.size() - second.size()), "最初の行の2問と違います（1問）"},
        {"a line cut in the middle", kGood.substr(0, kGood.size() - 20), "4行目"},
        {"katakana", kHeader + "カチョウフウゲツ\t花鳥風月\tx\tEDICT\n" + second, "3行目"},
        {"kanji in the reading", kHeader + "花鳥ふうげつ\t花鳥風月\tx\tEDICT\n" + second, "3行目"},
        {"two kana", kHeader + "あい\t愛\tlove\tEDICT\n" + second, "3行目"},
        {"21 kana", kHeader + "あいうえおかきくけこさしすせそたちつてとな\tx\tx\tEDICT\n" + second, "3行目"},
        {"one kana thrice", kHeader + "あああ\tx\tx\tEDICT\n" + second, "3行目"},
        {"a reading twice", kHeader + second + second, "4行目"},
        {"three fields", kHeader + "いっせきにちょう\t一石二鳥\tEDICT\n" + second, "3行目"},
        {"an unknown source", kHeader + "いっせきにちょう\t一石二鳥\tx\tweb\n" + second, "3行目"},
        {"not UTF-8", kHeader + "\xa4\xa2\xa4\xa4\xa4\xa6\tx\tx\tEDICT\n" + second, "3行目"},
    };
    for (const auto& c : cases) {
        const QuestionSetRead read = ParseQuestionSet(c.bytes);
        // One bad line costs the whole set, even when the other question is good.
        EXPECT_TRUE(read.questions.empty()) << c.what;
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(InJapanese(read.failure.front()), "問題集のファイルが壊れています。") << c.what;
        EXPECT_NE(InJapanese(read.failure.back()).find(c.said), std::string::npos)
            << c.what << ": " << InJapanese(read.failure.back());
    }
}

TEST(QuestionSetFile, TheCountIsReadFromTheFirstLineAlone)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "question-sets";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "idioms.txt").string();
    // The rest of the file is not read: a damage there shows only when the set is read.
    std::ofstream(path, std::ios::binary) << "#questions=3065\n" << "\xff\xfe";
    // The temporary stream above closes at the end of its statement, so the bytes are in the file
    // before this reads it.
    const QuestionSetCount count = ReadQuestionSetCount(path);
    EXPECT_TRUE(count.ok());
    EXPECT_EQ(count.count, 3065u);
    EXPECT_FALSE(ReadQuestionSetFile(path).ok());

    // Opening the file again empties it, so a question is now the first line, where the count
    // should be.
    std::ofstream(path, std::ios::binary) << "いっせきにちょう\t一石二鳥\tx\tEDICT\n";
    EXPECT_FALSE(ReadQuestionSetCount(path).ok());

    const std::string missing = (folder / "none.txt").string();
    // The lines are joined before the search, so the file name and the reason may stand in
    // different lines of the failure.
    for (const std::vector<Phrase>& failure : {ReadQuestionSetCount(missing).failure, ReadQuestionSetFile(missing).failure}) {
        ASSERT_FALSE(failure.empty());
        std::string said;
        for (const Phrase& line : failure)
            said += InJapanese(line) + "\n";
        EXPECT_NE(said.find("none.txt"), std::string::npos) << said;
        EXPECT_NE(said.find("見つかりません"), std::string::npos) << said;
    }
    std::filesystem::remove_all(folder);
}

TEST(QuestionSetKeys, NameEachSetOnce)
{
    for (const QuestionSetInfo& info : kQuestionSets) {
        EXPECT_EQ(QuestionSetOfKey(info.key), info.set);
        // Compares addresses: InfoOf must return the table's own entry, and two entries for one
        // set would fail here.
        EXPECT_EQ(&InfoOf(info.set), &info);
    }
    EXPECT_EQ(QuestionSetOfKey("Standard"), std::nullopt);
    EXPECT_EQ(QuestionSetOfKey(""), std::nullopt);
}

// A bank of a set's four questions and two own ones.
GameState SetBankWithOwnQuestions()
{
    // Slot 0 of the bank stays empty and questions count from 1: 150 built-in ones fill slots 1 to
    // 150 and the own ones 151 and 152, hence 153 slots.
    GameState state;
    state.BuiltInCount = kBuiltInCount;
    BuildBank(state, [&] {
        state.Bank.assign(153, u"");
        state.Bank[151] = u"じさくいち";
        state.Bank[152] = u"じさくに";
        state.OwnCount = 2;
        state.TotalCount = 152;
    });
    PutFirstQuestions(state, {u"いっせきにちょう", u"かちょうふうげつ", u"いしんでんしん", u"ごりむちゅう"});
    return state;
}

TEST(PutFirstQuestions, ASetTakesThePlaceOfTheBuiltInsAndTheOwnQuestionsFollow)
{
    GameState state = SetBankWithOwnQuestions();
    EXPECT_EQ(state.BuiltInCount, 4);
    EXPECT_EQ(state.OwnCount, 2);
    EXPECT_EQ(state.TotalCount, 6);
    EXPECT_EQ(state.Bank, (std::vector<std::u16string>{u"", u"いっせきにちょう", u"かちょうふうげつ", u"いしんでんしん",
                                                       u"ごりむちゅう", u"じさくいち", u"じさくに"}));
    // One flag for each slot, the empty slot 0 included: 6 questions, 7 flags.
    EXPECT_EQ(state.UsedFlags, std::vector<bool>(7, false));

    // Back from a short set to a longer one: the own questions must move up from slots 5 and 6 to
    // 151 and 152 without being overwritten.
    PutFirstQuestions(state, BuiltInQuestions());
    EXPECT_EQ(state.BuiltInCount, 150);
    EXPECT_EQ(state.TotalCount, 152);
    EXPECT_EQ(state.Bank[1], u"おににかなぼう");
    EXPECT_EQ(state.Bank[151], u"じさくいち");
    EXPECT_EQ(state.Bank[152], u"じさくに");
    EXPECT_EQ(state.UsedFlags.size(), 153u);
}

TEST(PutFirstQuestions, ThePickerDrawsOwnQuestionsFirstThenTheSetsWithoutRepeats)
{
    GameState state = SetBankWithOwnQuestions();
    const auto ownFirst = [] { return false; };
    // The draws count from 0. With bound 2, 1 and 0 pick the own questions in slots 6 and 5; with
    // bound 6, over the whole bank, 3 picks slot 4. The next 3 meets that used slot, so 0 is drawn
    // as well and gives slot 1. That makes five draws for four questions, and the last two numbers
    // are left over.
    ScriptedRandom random({1, 0, 3, 3, 0, 0, 0});
    EXPECT_FALSE(PickQuestion(state, random, {}, ownFirst));
    EXPECT_EQ(state.Answer, u"じさくに");
    EXPECT_TRUE(PickQuestion(state, random, {}, ownFirst)) << "the last own question was drawn";
    EXPECT_EQ(state.Answer, u"じさくいち");
    EXPECT_FALSE(PickQuestion(state, random, {}, ownFirst));
    EXPECT_EQ(state.Answer, u"ごりむちゅう");
    EXPECT_FALSE(PickQuestion(state, random, {}, ownFirst));
    EXPECT_EQ(state.Answer, u"いっせきにちょう") << "index 4 is used: the draw goes on";
    EXPECT_EQ(random.bounds, (std::vector<int>{2, 2, 6, 6, 6}));
}

}  // namespace
}  // namespace kotoba
