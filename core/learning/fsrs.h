#pragma once

#include <array>

#include "core/learning/grade.h"

// The schedule of one proverb by FSRS-6, the Free Spaced Repetition
// Scheduler: its memory is a stability S (the days until the chance of
// recalling it falls to 90 %) and a difficulty D (1 to 10), and the next
// review comes when the chance of recall falls to the desired retention.
// Set as the game plays it: the published default weights, retention 0.9,
// whole days, no learning steps (every answer schedules a later day at
// once), no random fuzz (the schedule follows from the answers alone), and
// FSRS's own rule for a second answer on the same day.
namespace kotoba {

namespace fsrs {
// FSRS-6's default weights w0 to w20.
inline constexpr std::array<double, 21> kWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
inline constexpr double kDesiredRetention = 0.9;
// Intervals in days; the stability is kept within the same bounds.
inline constexpr int kMaximumInterval = 36500;
inline constexpr double kLeastStability = 0.001;
}  // namespace fsrs

struct MemoryState {
    double stability = 0;   // days
    double difficulty = 0;  // 1 to 10
};

// The memory after an answer and the whole days until the next review (at
// least 1, at most fsrs::kMaximumInterval).
struct ScheduledReview {
    MemoryState memory;
    int interval = 0;
};

// The first answer to a proverb never met.
ScheduledReview ScheduleFirstAnswer(Grade grade);
// A later answer, `elapsedDays` (0 or more) after the one before. On the
// same day (0) only FSRS's short-term rule moves the stability.
ScheduledReview ScheduleAnswer(const MemoryState& memory, int elapsedDays, Grade grade);

// The chance of recalling the proverb `elapsedDays` after the last answer.
double RecallChance(const MemoryState& memory, int elapsedDays);

}  // namespace kotoba
