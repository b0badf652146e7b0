#include "core/learning/review_schedule.h"

#include <algorithm>
#include <cmath>

namespace kotoba {
namespace {

// Counts `answer` into `review`, which is new when it has no answers yet.
void CountInto(ProverbReview& review, const AnsweredQuestion& answer)
{
    const Grade grade = GradeAnswer(answer.right, answer.pointsLeft, answer.pointsAtStart);
    ScheduledReview next;
    if (review.answers == 0) {
        next = ScheduleFirstAnswer(grade);
        review.lastDay = answer.time.day;
    } else {
        const int day = std::max(answer.time.day, review.lastDay);
        next = ScheduleAnswer(review.memory, day - review.lastDay, grade);
        review.lastDay = day;
        if (grade == Grade::Again)
            ++review.lapses;
    }
    review.memory = next.memory;
    review.dueDay = review.lastDay + next.interval;
    ++review.answers;
}

}  // namespace

bool IsDue(const ProverbReview& review, int today)
{
    return review.dueDay <= today;
}

double RecallChance(const ProverbReview& review, int day)
{
    return RecallChance(review.memory, day - review.lastDay);
}

bool IsKnown(const ProverbReview& review, int day)
{
    return day >= review.lastDay && day - review.lastDay <= review.memory.stability;
}

ReviewSchedule ReviewSchedule::Replay(const std::vector<AnsweredQuestion>& questions)
{
    ReviewSchedule schedule;
    for (const AnsweredQuestion& answer : questions)
        schedule.Count(answer);
    return schedule;
}

bool ReviewSchedule::Count(const AnsweredQuestion& answer)
{
    if (!CanBeLogged(answer))
        return false;
    auto found = proverbs_.find(std::string_view(answer.reading));
    if (found == proverbs_.end())
        found = proverbs_.emplace(answer.reading, ProverbReview{}).first;
    CountInto(found->second, answer);
    return true;
}

const ProverbReview* ReviewSchedule::Find(std::string_view reading) const
{
    const auto found = proverbs_.find(reading);
    return found == proverbs_.end() ? nullptr : &found->second;
}

int ReviewSchedule::DueCount(int today) const
{
    return static_cast<int>(std::count_if(proverbs_.begin(), proverbs_.end(),
                                          [today](const auto& proverb) { return IsDue(proverb.second, today); }));
}

std::vector<std::size_t> DueFirstOrder(const ReviewSchedule& schedule, std::span<const std::string_view> readings,
                                       int today)
{
    struct Due {
        double chance;
        std::size_t position;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const ProverbReview* review = schedule.Find(readings[i]);
        if (review && IsDue(*review, today))
            due.push_back({RecallChance(*review, today), i});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.chance < b.chance; });
    std::vector<std::size_t> order;
    order.reserve(due.size());
    for (const Due& d : due)
        order.push_back(d.position);
    return order;
}

std::vector<int> KnownProverbsPerDay(const std::vector<AnsweredQuestion>& questions, int firstDay, int lastDay)
{
    if (lastDay < firstDay)
        return {};
    const std::size_t days = static_cast<std::size_t>(lastDay - firstDay) + 1;
    // Each answer makes its proverb known from its day for `stability` days,
    // until the next answer takes over: a run of days, added up by marking
    // where each run starts and where it stops.
    std::vector<int> change(days + 1, 0);
    const auto addRun = [&](const ProverbReview& review, int untilBefore) {
        const double knownDays = std::floor(review.memory.stability);
        const int end = static_cast<int>(std::min<double>(review.lastDay + knownDays, untilBefore - 1.0));
        const int from = std::max(review.lastDay, firstDay);
        const int to = std::min(end, lastDay);
        if (from > to)
            return;
        ++change[static_cast<std::size_t>(from - firstDay)];
        --change[static_cast<std::size_t>(to - firstDay) + 1];
    };
    ReviewSchedule schedule;
    for (const AnsweredQuestion& answer : questions) {
        const ProverbReview* before = schedule.Find(answer.reading);
        if (before) {
            const ProverbReview previous = *before;
            if (schedule.Count(answer))
                addRun(previous, schedule.Find(answer.reading)->lastDay);
        } else {
            schedule.Count(answer);
        }
    }
    for (const auto& proverb : schedule.Proverbs())
        addRun(proverb.second, lastDay + 1);
    std::vector<int> known(days);
    int running = 0;
    for (std::size_t i = 0; i < days; ++i) {
        running += change[i];
        known[i] = running;
    }
    return known;
}

}  // namespace kotoba
