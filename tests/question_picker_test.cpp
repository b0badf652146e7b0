#include <gtest/gtest.h>

#include "core/question_bank.h"
#include "core/question_picker.h"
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

}  // namespace
}  // namespace kotoba
