#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/learning/answer_log.h"
#include "core/learning/fsrs.h"

// When each proverb should come back, from the answers in the log. Nothing
// else stores it: the game replays the log when it starts and counts each
// answer as the question ends, and both give the same schedule.
//
// The log is replayed in the order of its lines, which is the order the
// answers were given in, whatever the clock said: a clock put back (the end
// of summer time, a corrected clock, a journey across time zones) makes a
// later line carry an earlier time. An answer whose day is before its
// proverb's last answer counts as given on that last day, a second answer on
// the same day, so no proverb's days ever run backwards.
namespace kotoba {

// What the answers so far say of one proverb.
struct ProverbReview {
    MemoryState memory;
    int lastDay = 0;  // of the last answer (a DayNumber)
    int dueDay = 0;   // of the next review
    int answers = 0;
    int lapses = 0;   // timeouts after the first answer
};

// Due on `today` or overdue.
bool IsDue(const ProverbReview& review, int today);
// The chance of recalling the proverb on `day`; a day before its last answer
// (the clock put back) counts as that day.
double RecallChance(const ProverbReview& review, int day);
// Known on `day`: a chance of recall of at least 90 % (the desired
// retention), which the forgetting curve keeps up to `stability` days after
// the last answer.
bool IsKnown(const ProverbReview& review, int day);

// A proverb answered, with what its answers say.
struct ScheduledProverb {
    std::string reading;
    ProverbReview review;
};

class ReviewSchedule {
public:
    // The schedule the log's answers give, in the order of its lines.
    static ReviewSchedule Replay(const AnswerLog& log);

    // One more answer, after every one counted so far: what the game calls
    // as a question ends. False (and nothing changes) for an answer the log
    // could not hold (see CanBeLogged).
    bool Count(const AnsweredQuestion& answer);

    // Null for a proverb never answered (since the log began): it is new.
    const ProverbReview* Find(std::string_view reading) const;
    // Every proverb answered, in the order first answered.
    const std::vector<ScheduledProverb>& Proverbs() const { return proverbs_; }
    // How many proverbs are due on `today` or overdue.
    int DueCount(int today) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<ScheduledProverb> proverbs_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;  // into proverbs_
};

// The due-first draw: of `readings` (the questions that may be drawn), the
// positions of those due on `today` or overdue, the least likely to be
// recalled first; an equal chance keeps the order of `readings`.
std::vector<std::size_t> DueFirstOrder(const ReviewSchedule& schedule, std::span<const std::string_view> readings,
                                       int today);

// For the progress chart: how many proverbs were known (IsKnown) on each day
// from `firstDay` to `lastDay`, as the answers logged up to that day said.
std::vector<int> KnownProverbsPerDay(const AnswerLog& log, int firstDay, int lastDay);

}  // namespace kotoba
