#pragma once

#include <array>
#include <string>

namespace kotoba {

// The judgement after every tenth question.
struct BlockResult {
    bool passed = false;
    bool gameClear = false;     // the fifth block passed
    std::u16string clearText;   // e.g. "20問クリア！！"; empty when not passed
    std::u16string rankMessage; // empty below the lowest rank
};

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
