/*
 * Checks the scoring arithmetic and the label texts by calling functions with fixed numbers. The
 * tests share no state and can run in any order. A total score label ends in the same target that
 * BlockTarget gives for its level and question.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"

namespace kotoba {
namespace {

TEST(PointsRule, EveryBaseValueAtEveryDisplayTime)
{
    // Display time 0 pays 1.2 times the base and 2 pays 0.8 times: base 30 gives 36 and 24.
    const int shortTime[] = {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120};
    const int longTime[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80};
    for (int step = 0; step <= 10; ++step) {
        const int base = step * 10;
        EXPECT_EQ(PointsFor(base, 0), shortTime[step]) << "base " << base;
        EXPECT_EQ(PointsFor(base, 1), base) << "base " << base;
        EXPECT_EQ(PointsFor(base, 2), longTime[step]) << "base " << base;
    }
}

TEST(BlockTarget, FollowsLevelAndBlock)
{
    struct Case {
        int level;
        int questionNo;
        int target;
    };
    // Ten questions make a block, and question 0 counts with the first. Level 1, question 23 is in
    // the third block: 3 times 500 is 1500.
    const Case cases[] = {
        {0, 0, 400},   {0, 1, 400},   {0, 10, 400},  {0, 11, 800},   {0, 20, 800},
        {0, 21, 1200}, {0, 41, 2000}, {0, 50, 2000}, {-1, 0, 300},   {-1, 10, 300},
        {-1, 50, 1500}, {1, 0, 500},  {1, 23, 1500}, {1, 50, 2500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockTarget(c.level, c.questionNo), c.target) << "level " << c.level << " question " << c.questionNo;
}

TEST(BlockTarget, EqualsPassMarkAtTheEndOfEveryBlock)
{
    for (int level = -1; level <= 1; ++level)
        for (int n = 10; n <= 50; n += 10)
            EXPECT_EQ(BlockTarget(level, n), n * (level * 10 + 40));
}

TEST(ScreenTexts, ScoreLabels)
{
    EXPECT_EQ(TotalScoreText(120, 0, 0), u"120/400 ");
    // A score past the target is shown in full, not capped.
    EXPECT_EQ(TotalScoreText(1900, 1, 23), u"1900/1500 ");
    EXPECT_EQ(TotalScoreText(0, -1, 0), u"0/300 ");
    EXPECT_EQ(ScoreText(108), u"108 ");
    EXPECT_EQ(ScoreText(0), u"0 ");
    EXPECT_EQ(InJapanese(Phrase::Of(kQuestionNoText, {"12"})), "第12問");
    EXPECT_EQ(InJapanese(Phrase::Of(kQuestionNoText, {"0"})), "第0問");
    EXPECT_EQ(HighScoreText(2500), u"2500");
    EXPECT_EQ(HighScoreText(-7), u"-7");
}

TEST(ScreenTexts, LevelNames)
{
    EXPECT_EQ(InJapanese(Phrase::Of(*LevelName(1))), "高");
    EXPECT_EQ(InJapanese(Phrase::Of(*LevelName(0))), "中");
    EXPECT_EQ(InJapanese(Phrase::Of(*LevelName(-1))), "低");
    // Levels outside -1 to 1 have no name, so test the result before dereferencing it.
    EXPECT_FALSE(LevelName(2));
    EXPECT_FALSE(LevelName(-2));
}

}  // namespace
}  // namespace kotoba
