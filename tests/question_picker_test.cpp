#include <gtest/gtest.h>

#include <functional>

#include "core/learning/due_questions.h"
#include "core/learning/review_schedule.h"
#include "core/question_bank.h"
#include "core/question_picker.h"
#include "core/text_encoding.h"
#include "scripted_random.h"

namespace kotoba {
namespace {

// A fresh game's bank with `own` own questions behind the built-in ones.
GameState GameWithOwnQuestions(int own)
{
    GameState state;
    state.BuiltInCount = kBuiltInCount;
    BuildBank(state, [] {});
    for (int j = 1; j <= own; ++j)
        state.Bank.push_back(u"じさくもんだい" + DecimalText(j));
    state.OwnCount = own;
    state.TotalCount = kBuiltInCount + own;
    ClearUsedFlags(state);
    return state;
}

const auto kAllAlike = [] { return true; };
const auto kOwnFirst = [] { return false; };

TEST(Picker, UniformDrawOverTheWholeBankSkipsUsedIndices)
{
    GameState state = GameWithOwnQuestions(0);
    state.UsedFlags[5] = true;
    ScriptedRandom random({4, 4, 9});
    int rounds = 0;
    EXPECT_FALSE(PickQuestion(state, random, [&] { ++rounds; }, kAllAlike));
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(state.Answer, state.Bank[10]);
    EXPECT_TRUE(state.UsedFlags[10]);
    EXPECT_EQ(random.bounds, (std::vector<int>{150, 150, 150}));
    EXPECT_EQ(state.OwnUsedCount, 0);
}

TEST(Picker, OwnQuestionsFirstThenTheBuiltIns)
{
    GameState state = GameWithOwnQuestions(3);
    ScriptedRandom random({2, 2, 0, 1, 0});
    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_EQ(state.Answer, u"じさくもんだい3");
    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_EQ(state.Answer, u"じさくもんだい1");
    EXPECT_TRUE(PickQuestion(state, random, {}, kOwnFirst)) << "the last own question was drawn";
    EXPECT_EQ(state.Answer, u"じさくもんだい2");
    EXPECT_EQ(state.OwnUsedCount, 3);
    EXPECT_EQ(random.bounds, (std::vector<int>{3, 3, 3, 3}));

    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_EQ(state.Answer, state.Bank[1]);
    EXPECT_EQ(random.bounds.back(), 153);
}

TEST(Picker, OwnQuestionsTakenByTheUniformDrawAreUsedButNotCounted)
{
    GameState state = GameWithOwnQuestions(3);
    ScriptedRandom random({150, 1, 1, 2, 0});
    PickQuestion(state, random, {}, kAllAlike);  // the first own question, by chance
    EXPECT_EQ(state.OwnUsedCount, 0);
    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_EQ(state.OwnUsedCount, 2);
    // Every own question is used though fewer were counted: the draws turn uniform.
    EXPECT_FALSE(PickQuestion(state, random, {}, kOwnFirst));
    EXPECT_EQ(state.Answer, state.Bank[1]);
    EXPECT_EQ(random.bounds.back(), 153);
    EXPECT_EQ(state.OwnUsedCount, 2);
}

TEST(Picker, ReadsTheSettingAfterTheWaitingMessages)
{
    GameState state = GameWithOwnQuestions(2);
    bool allAlike = true;
    ScriptedRandom random({1});
    PickQuestion(state, random, [&] { allAlike = false; }, [&] { return allAlike; });
    EXPECT_EQ(state.Answer, u"じさくもんだい2");
    EXPECT_EQ(random.bounds, (std::vector<int>{2}));
}

TEST(Picker, TheFiftiethQuestionStillFindsAFreeIndex)
{
    GameState state = GameWithOwnQuestions(0);
    for (int i = 1; i <= 49; ++i)
        state.UsedFlags[static_cast<std::size_t>(i)] = true;
    ScriptedRandom random({0, 48, 49});
    PickQuestion(state, random, {}, kAllAlike);
    EXPECT_EQ(state.Answer, state.Bank[50]);
}

TEST(Picker, ABankWithNothingLeftStartsOverInsteadOfHanging)
{
    GameState state = GameWithOwnQuestions(0);
    std::fill(state.UsedFlags.begin(), state.UsedFlags.end(), true);
    ScriptedRandom random({7});
    PickQuestion(state, random, {}, kAllAlike);
    EXPECT_EQ(state.Answer, state.Bank[8]);
    EXPECT_TRUE(state.UsedFlags[8]);
}

// Built-in proverb k, as bank entry k holds it.
std::u16string BuiltIn(int k)
{
    return std::u16string(BuiltInProverbs()[static_cast<std::size_t>(k - 1)]);
}

TEST(Picker, NeverAsksTheSameTextTwiceInAGame)
{
    struct Draw {
        bool ownFirst;
        std::u16string answer;
        bool lastOwnDrawn = false;
        bool newGameBefore = false;  // the reset of a new game, or of a resumed one, comes first
    };
    struct Case {
        const char* what;
        std::vector<std::u16string> own;  // mondai.txt's questions, entries 151 on
        std::function<void(GameState&)> before;
        std::vector<int> random;
        std::vector<Draw> draws;
        int ownUsedCount;
        std::vector<int> usedAfter;  // the indices marked used at the end
    };
    const auto askedBefore = [](std::vector<int> indices) {
        return [indices](GameState& state) {
            for (int i : indices) {
                state.UsedFlags[static_cast<std::size_t>(i)] = true;
                state.AskedTexts.insert(state.Bank[static_cast<std::size_t>(i)]);
            }
        };
    };
    std::vector<int> allBuiltIns;
    for (int i = 1; i <= kBuiltInCount; ++i)
        allBuiltIns.push_back(i);
    const Case cases[] = {
        {"the uniform draw skips an own question that repeats a built-in asked before",
         {BuiltIn(1), u"じさく"}, {}, {0, 150, 151},
         {{false, BuiltIn(1)}, {false, u"じさく"}}, 0, {1, 151, 152}},
        {"the uniform draw skips a built-in that repeats an own question asked before",
         {BuiltIn(1)}, {}, {150, 0, 1},
         {{false, BuiltIn(1)}, {false, BuiltIn(2)}}, 0, {1, 2, 151}},
        {"own questions first: a repeat of a built-in is skipped and counted",
         {u"じさく", BuiltIn(1)}, askedBefore({1}), {1, 0},
         {{true, u"じさく", true}}, 2, {1, 151, 152}},
        {"own questions first: a line that mondai.txt holds twice; skipping the last locks the choice",
         {u"じさく", u"じさく"}, {}, {0, 1, 4},
         {{true, u"じさく"}, {true, BuiltIn(5), true}}, 2, {5, 151, 152}},
        {"own questions first after the uniform draw took one: a skipped repeat counts, the uniform one does not",
         {u"じさく", u"じさく", u"べつ"}, {}, {150, 0, 1, 0, 1, 2, 0},
         {{false, u"じさく"}, {true, u"べつ"}, {true, BuiltIn(1)}}, 2, {1, 151, 152, 153}},
        {"every text left was asked: the texts come round again",
         {BuiltIn(1)}, askedBefore(allBuiltIns), {150, 7},
         {{false, BuiltIn(8)}}, 0, {8}},
        {"own questions first and every text asked: the own question comes round again",
         {BuiltIn(1)}, askedBefore(allBuiltIns), {0, 150},
         {{true, BuiltIn(1), true}}, 1, {151}},
        {"a new game asks every text again",
         {BuiltIn(1)}, {}, {0, 150},
         {{false, BuiltIn(1)}, {false, BuiltIn(1), false, true}}, 0, {151}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = GameWithOwnQuestions(0);
        for (const std::u16string& question : c.own)
            state.Bank.push_back(question);
        state.OwnCount = static_cast<int>(c.own.size());
        state.TotalCount = kBuiltInCount + state.OwnCount;
        ClearUsedFlags(state);
        if (c.before)
            c.before(state);
        ScriptedRandom random(c.random);
        for (const Draw& draw : c.draws) {
            if (draw.newGameBefore) {
                ClearUsedFlags(state);
                state.OwnUsedCount = 0;
            }
            const bool lastOwnDrawn = PickQuestion(state, random, {}, draw.ownFirst ? kOwnFirst : kAllAlike);
            EXPECT_EQ(state.Answer, draw.answer);
            EXPECT_EQ(lastOwnDrawn, draw.lastOwnDrawn);
        }
        EXPECT_TRUE(random.finished()) << "fewer draws than scripted";
        EXPECT_EQ(state.OwnUsedCount, c.ownUsedCount);
        std::vector<int> used;
        for (int i = 1; i <= state.TotalCount; ++i)
            if (state.UsedFlags[static_cast<std::size_t>(i)])
                used.push_back(i);
        EXPECT_EQ(used, c.usedAfter);
    }
}

// 復習 > 期限の来たことわざを先に出す: the proverbs due for review come
// first, the least likely to be recalled first, before the usual draw.
TEST(Picker, DueProverbsFirstThenTheUsualDraw)
{
    const int today = 20000;
    // How each proverb was answered, and on which day. Forgotten longest
    // ago, with the least stability, comes first; an Easy answer yesterday
    // is not due.
    GameState state = GameWithOwnQuestions(2);
    ReviewSchedule schedule;
    const auto answered = [&](const std::u16string& text, int daysAgo, int pointsLeft) {
        ASSERT_TRUE(schedule.Count({{today - daysAgo, 0}, EncodeUtf8(text), pointsLeft > 0, pointsLeft, 100}));
    };
    answered(BuiltIn(30), 10, 0);   // missed: due after 1 day, recall lowest
    answered(BuiltIn(5), 10, 30);   // hard
    answered(BuiltIn(12), 10, 60);  // good: due after 2 days, recall highest of the due
    answered(BuiltIn(1), 1, 90);    // easy, yesterday: not due
    answered(u"じさくもんだい1", 5, 0);  // an own question, missed five days ago
    const DueQuestions dueFirst = [&] { return DueQuestionOrder(state, schedule, today); };

    struct Draw {
        bool ownFirst;
        std::u16string answer;
    };
    struct Case {
        const char* what;
        std::function<void(GameState&)> before;
        std::vector<int> random;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {"the due ones, least likely recalled first, built-in or own; then the usual draw",
         {}, {7},
         {{false, BuiltIn(30)}, {false, u"じさくもんだい1"}, {false, BuiltIn(5)}, {false, BuiltIn(12)},
          {false, BuiltIn(8)}}},
        {"a due proverb whose text this game has asked is not asked again",
         [](GameState& s) { s.AskedTexts.insert(BuiltIn(30)); }, {7},
         {{false, u"じさくもんだい1"}, {false, BuiltIn(5)}, {false, BuiltIn(12)}, {false, BuiltIn(8)}}},
        {"own questions first keep their place: drawn at random before the due ones",
         {}, {1, 1, 0, 7},
         {{true, u"じさくもんだい2"}, {true, u"じさくもんだい1"}, {true, BuiltIn(30)}, {true, BuiltIn(5)},
          {true, BuiltIn(12)}, {true, BuiltIn(8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUsedFlags(state);
        state.OwnUsedCount = 0;
        if (c.before)
            c.before(state);
        ScriptedRandom random(c.random);
        for (const Draw& draw : c.draws) {
            PickQuestion(state, random, {}, draw.ownFirst ? kOwnFirst : kAllAlike, dueFirst);
            EXPECT_EQ(state.Answer, draw.answer);
        }
        EXPECT_TRUE(random.finished()) << "fewer draws than scripted";
        // The due draws ask the random source nothing.
        EXPECT_EQ(random.bounds.back(), state.TotalCount);
    }
}

}  // namespace
}  // namespace kotoba
