#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/game_state.h"
#include "core/question_bank.h"
#include "core/shuffler.h"
#include "scripted_random.h"

namespace kotoba {
namespace {

struct ShuffleCase {
    const char* what;
    std::u16string answer;
    std::initializer_list<int> draws;
    std::u16string shuffled;
    int attempts;  // message rounds between attempts
};

TEST(Shuffler, GivesTheOrdersOfTheDrawsUnderScriptedDraws)
{
    const ShuffleCase cases[] = {
        {"three characters: c1 first gives the answer back", u"あいう", {0, 1}, u"いあう", 2},
        {"three characters: c3 first", u"あいう", {2}, u"うあい", 1},
        {"ああい: only いああ differs", u"ああい", {0, 1, 2}, u"いああ", 3},
        {"かんっ: んかっ cannot be fixed", u"かんっ", {1}, u"んかっ", 1},
        {"かんっ: っかん is fixed to かっん", u"かんっ", {2}, u"かっん", 1},
        {"only no-lead characters stay as drawn", u"ゃっょ", {1}, u"っゃょ", 1},
        {"a taken position is drawn again", u"あいうえ", {2, 2, 0}, u"うあいえ", 1},
        {"the title never starts with ッ", u"コトバマゼッチャ", {5, 0, 1, 2, 3, 4}, u"コットバマゼチャ", 1},
        {"the title never starts with ャ", u"コトバマゼッチャ", {7, 6, 0, 1, 2, 3}, u"チャコトバマゼッ", 1},
    };
    for (const ShuffleCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.draws);
        int rounds = 0;
        EXPECT_EQ(ShuffleAnswer(c.answer, random, [&] { ++rounds; }), c.shuffled);
        EXPECT_EQ(rounds, c.attempts);
        EXPECT_TRUE(random.finished());
        for (int n : random.bounds)
            EXPECT_EQ(n, static_cast<int>(c.answer.size()));
    }
}

TEST(Shuffler, BarsExactlyTheTwelveKanaFromTheLead)
{
    // ん, を and the small ゃ ゅ ょ っ in both scripts; their neighbours in
    // the kana blocks (よ, ゔ, ゑ, small ぁ, ー…) may lead.
    const std::u16string barred = u"んンをヲょョゅュゃャっッ";
    for (char16_t c = 0x3041; c <= 0x30FF; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(IsNoLeadChar(c), barred.find(c) != std::u16string::npos);
    }
    for (char16_t c : barred) {
        // A draw that puts the barred kana first is mended.
        const std::u16string answer = std::u16string(u"あい") + c;
        ScriptedRandom random({2});
        EXPECT_EQ(ShuffleAnswer(answer, random, [] {}), std::u16string(u"あ") + c + u"い");
    }
}

TEST(Shuffler, FixSkipsAMoveThatGivesTheAnswerBack)
{
    // Moving い to the front would rebuild the answer; う is taken instead.
    EXPECT_EQ(FixLeadingKana(u"いんう", u"んいう"), u"うんい");
    EXPECT_EQ(FixLeadingKana(u"あい", u"んっ"), u"んっ");
}

TEST(Shuffler, AnswersWithNoOtherOrderComeBackAtOnce)
{
    for (std::u16string answer : {u"", u"あ", u"あい", u"ああ", u"あああ", u"ああああ", u"ッう", u"んんん"}) {
        ScriptedRandom random({});
        EXPECT_EQ(ShuffleAnswer(answer, random, [] {}), answer);
    }
}

TEST(Shuffler, EveryProverbShufflesToAnotherOrderOfItsCharacters)
{
    struct Clock : RandomSource {
        std::mt19937 generator{20261215};
        int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator); }
        void ReseedFromClock() override {}
    } random;
    std::vector<std::u16string> answers(BuiltInProverbs().begin(), BuiltInProverbs().end());
    answers.emplace_back(kTitleText);
    answers.emplace_back(u"いんう");
    for (const std::u16string& answer : answers) {
        for (int round = 0; round < 20; ++round) {
            const std::u16string shuffled = ShuffleAnswer(answer, random, {});
            ASSERT_NE(shuffled, answer);
            ASSERT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), answer.begin(), answer.end()));
            const bool fixable = std::any_of(answer.begin(), answer.end(), [](char16_t c) { return !IsNoLeadChar(c); });
            if (fixable && IsNoLeadChar(shuffled.front())) {
                // Only when every other character is barred, or each move rebuilds the answer.
                ASSERT_EQ(FixLeadingKana(answer, shuffled), shuffled);
            }
        }
    }
}

}  // namespace
}  // namespace kotoba
