#include "core/block_result.h"

#include <cmath>
#include <numbers>

#include "core/game_state.h"

namespace kotoba {

BlockResult JudgeBlock(int score, int level, int questionNo)
{
    const int n = questionNo;
    BlockResult result;
    result.passed = score >= n * (level * 10 + 40);
    if (!result.passed)
        return result;
    result.gameClear = n >= kQuestionsPerGame;
    if (score >= 80 * n)
        result.rank = KOTOBA_TEXT("GameTexts", "名人級！");
    else if (score >= 60 * n)
        result.rank = KOTOBA_TEXT("GameTexts", "上級者！");
    else if (score >= 30 * n)
        result.rank = KOTOBA_TEXT("GameTexts", "並！");
    return result;
}

std::array<LetterPlace, 10> CelebrationLetterPlaces()
{
    // Arc steps 4 and 10 stay free: the gaps after GAME and after CLEAR.
    constexpr int kSteps[10] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 11};
    std::array<LetterPlace, 10> places{};
    for (std::size_t letter = 0; letter < places.size(); ++letter) {
        const double radians = (145 - 10 * kSteps[letter]) * std::numbers::pi / 180.0;
        places[letter] = {185 + static_cast<int>(std::lround(220 * std::cos(radians))),
                          360 - static_cast<int>(std::lround(220 * std::sin(radians)))};
    }
    return places;
}

int NextBlinkIndex(int blinkIndex)
{
    const int next = blinkIndex + 1;
    return next == 10 ? 0 : next;
}

}  // namespace kotoba
