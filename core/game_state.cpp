#include "core/game_state.h"

#include <cmath>
#include <string>

namespace kotoba {

int PointsFor(int basePoints, int displayTime)
{
    switch (displayTime) {
    case 0:
        return static_cast<int>(std::lround(basePoints * 1.2));
    case 2:
        return static_cast<int>(std::lround(basePoints * 0.8));
    default:
        return basePoints;
    }
}

int BlockTarget(int level, int questionNo)
{
    const int block = (questionNo - 1) / kQuestionsPerBlock + 1;  // truncates toward zero
    return (level * 10 + 40) * 10 * block;
}

std::u16string DecimalText(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

std::u16string TotalScoreText(int score, int level, int questionNo)
{
    return DecimalText(score) + u"/" + DecimalText(BlockTarget(level, questionNo)) + u" ";
}

std::u16string ScoreText(int points)
{
    return DecimalText(points) + u" ";
}

std::u16string HighScoreText(int highScore)
{
    return DecimalText(highScore);
}

std::optional<GameText> LevelName(int level)
{
    switch (level) {
    case 1:
        return KOTOBA_TEXT("GameTexts", "高");
    case 0:
        return KOTOBA_TEXT("GameTexts", "中");
    case -1:
        return KOTOBA_TEXT("GameTexts", "低");
    default:
        return std::nullopt;
    }
}

}  // namespace kotoba
