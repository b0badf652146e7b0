#include <gtest/gtest.h>

#include <set>

#include "core/question_bank.h"

namespace kotoba {
namespace {

TEST(BuiltInProverbs, AreDistinctHiraganaOfFiveToSeventeenCharacters)
{
    std::set<std::u16string_view> seen;
    for (std::u16string_view proverb : BuiltInProverbs()) {
        EXPECT_GE(proverb.size(), 5u) << "entry " << seen.size() + 1;
        EXPECT_LE(proverb.size(), 17u) << "entry " << seen.size() + 1;
        for (char16_t c : proverb)
            EXPECT_TRUE(c >= u'ぁ' && c <= u'ゖ') << "entry " << seen.size() + 1;
        EXPECT_TRUE(seen.insert(proverb).second) << "entry " << seen.size() + 1 << " repeats";
    }
    EXPECT_EQ(seen.size(), 150u);
}

TEST(BuiltInProverbs, StandInTheirBankOrder)
{
    const auto& proverbs = BuiltInProverbs();
    EXPECT_EQ(proverbs[0], u"おににかなぼう");
    EXPECT_EQ(proverbs[48], u"いっこくせんきん");
    EXPECT_EQ(proverbs[119], u"おおおとこそうみにちえがまわりかね");
    EXPECT_EQ(proverbs[149], u"こうぼうふでをえらばず");
}

TEST(BuildBank, WithoutOwnQuestionsHoldsTheBuiltInsFromEntryOne)
{
    GameState state;
    state.BuiltInCount = kBuiltInCount;
    BuildBank(state, [] {});
    EXPECT_EQ(state.TotalCount, 150);
    ASSERT_EQ(state.Bank.size(), 151u);
    EXPECT_TRUE(state.Bank[0].empty());
    EXPECT_EQ(state.Bank[1], u"おににかなぼう");
    EXPECT_EQ(state.Bank[150], u"こうぼうふでをえらばず");
    EXPECT_EQ(state.UsedFlags, std::vector<bool>(151, false));
}

TEST(BuildBank, KeepsOwnQuestionsLoadedBehindTheBuiltIns)
{
    GameState state;
    state.BuiltInCount = kBuiltInCount;
    BuildBank(state, [&] {
        // What a load of two own questions leaves: entries 1..150 still empty.
        state.Bank.assign(153, u"");
        state.Bank[151] = u"あいう";
        state.Bank[152] = u"かきくけこ";
        state.OwnCount = 2;
        state.TotalCount = 152;
    });
    ASSERT_EQ(state.Bank.size(), 153u);
    EXPECT_EQ(state.Bank[1], u"おににかなぼう");
    EXPECT_EQ(state.Bank[151], u"あいう");
    EXPECT_EQ(state.Bank[152], u"かきくけこ");
    EXPECT_EQ(state.UsedFlags.size(), 153u);
}

}  // namespace
}  // namespace kotoba
