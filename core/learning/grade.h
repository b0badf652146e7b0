#pragma once

// How well the player knew a proverb, in the four grades of spaced
// repetition.
namespace kotoba {

enum class Grade {
    Again = 1,  // forgotten: the time ran out
    Hard = 2,
    Good = 3,
    Easy = 4,
};

// The grade of a question that ended. How fast the proverb was typed shows
// how well it was known: a right answer with at least 80 % of the question's
// starting points left is Easy, with at least 40 % Good, with less Hard. The
// points fall in steps of a tenth of the start, so both marks are reached
// exactly at every display time (96, 80 or 64 points for Easy; 48, 40 or 32
// for Good).
Grade GradeAnswer(bool right, int pointsLeft, int pointsAtStart);

}  // namespace kotoba
