#pragma once

#include <vector>

#include "core/game_state.h"
#include "core/learning/review_schedule.h"

namespace kotoba {

// The due-first draw's questions: the bank indices (1..TotalCount, built-in
// and own alike) whose proverbs are due for review on `today` or overdue,
// the least likely to be recalled first (DueFirstOrder). The bank holds
// UTF-16 and the schedule UTF-8, as the notebook records its readings.
std::vector<int> DueQuestionOrder(const GameState& state, const ReviewSchedule& schedule, int today);

}  // namespace kotoba
