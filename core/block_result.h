#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game_text.h"

namespace kotoba {

// The judgement after every tenth question.
struct BlockResult {
    bool passed = false;
    bool gameClear = false;         // the fifth block passed
    std::optional<GameText> rank;   // the rank message; none below the lowest rank
};

// The block-clear text, filled with the question that ends the block
// (for example 20問クリア！！).
inline constexpr GameText kBlockClearText = KOTOBA_TEXT("GameTexts", "%1問クリア！！");

// `questionNo` is the question that ends the block (10, 20, ... 50).
BlockResult JudgeBlock(int score, int level, int questionNo);

struct LetterPlace {
    int left;
    int top;
};

// Where the letters of GAME CLEAR!! stand: on an arc of radius 220 around
// (185, 360), ten degrees apart, with a gap between the two words.
std::array<LetterPlace, 10> CelebrationLetterPlaces();

// The letter hidden in the next frame of the celebration.
int NextBlinkIndex(int blinkIndex);

}  // namespace kotoba
