#include <gtest/gtest.h>

#include "core/block_result.h"

namespace kotoba {
namespace {

TEST(BlockResult, PassMarkAndRanks)
{
    struct Case {
        int score;
        int level;
        int n;
        bool passed;
        const char* rank;
    };
    const Case cases[] = {
        {399, 0, 10, false, ""},      {400, 0, 10, true, "並！"},     {599, 0, 10, true, "並！"},
        {600, 0, 10, true, "上級者！"}, {799, 0, 10, true, "上級者！"}, {800, 0, 10, true, "名人級！"},
        {299, -1, 10, false, ""},     {300, -1, 10, true, "並！"},    {499, 1, 10, false, ""},
        {500, 1, 10, true, "並！"},    {999, 1, 20, false, ""},        {1000, 1, 20, true, "並！"},
        {2400, 0, 30, true, "名人級！"}, {1599, 0, 40, false, ""},      {1999, 0, 50, false, ""},
        {2000, 0, 50, true, "並！"},   {3000, 0, 50, true, "上級者！"}, {4000, 1, 50, true, "名人級！"},
    };
    for (const Case& c : cases) {
        const BlockResult result = JudgeBlock(c.score, c.level, c.n);
        SCOPED_TRACE(testing::Message() << c.score << " at level " << c.level << " after " << c.n);
        EXPECT_EQ(result.passed, c.passed);
        EXPECT_EQ(result.rank ? InJapanese(Phrase::Of(*result.rank)) : "", c.rank);
        EXPECT_EQ(result.gameClear, c.passed && c.n == 50);
    }
    EXPECT_EQ(InJapanese(Phrase::Of(kBlockClearText, {"20"})), "20問クリア！！");
}

TEST(Celebration, LettersStandOnTheArc)
{
    const LetterPlace expected[10] = {{5, 234},   {29, 204},  {59, 180},  {92, 161},  {166, 141},
                                      {204, 141}, {242, 147}, {278, 161}, {311, 180}, {365, 234}};
    const auto places = CelebrationLetterPlaces();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(places[static_cast<std::size_t>(i)].left, expected[i].left) << "letter " << i;
        EXPECT_EQ(places[static_cast<std::size_t>(i)].top, expected[i].top) << "letter " << i;
    }
}

TEST(Celebration, TheGapRunsThroughTheLetters)
{
    int index = 0;
    std::vector<int> hidden;
    for (int tick = 0; tick < 12; ++tick)
        hidden.push_back(index = NextBlinkIndex(index));
    EXPECT_EQ(hidden, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

}  // namespace
}  // namespace kotoba
