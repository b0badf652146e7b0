#include "core/learning/grade.h"

namespace kotoba {

Grade GradeAnswer(bool right, int pointsLeft, int pointsAtStart)
{
    if (!right)
        return Grade::Again;
    // In whole numbers, so that the marks themselves are not lost to rounding.
    const long long left = static_cast<long long>(pointsLeft) * 10;
    if (left >= static_cast<long long>(pointsAtStart) * 8)
        return Grade::Easy;
    if (left >= static_cast<long long>(pointsAtStart) * 4)
        return Grade::Good;
    return Grade::Hard;
}

}  // namespace kotoba
