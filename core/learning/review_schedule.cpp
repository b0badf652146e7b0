#include "core/learning/review_schedule.h"

#include <algorithm>
#include <cmath>

namespace kotoba {
namespace {

// Counts an answer into `review`, which is new when it has no answers yet.
void CountInto(ProverbReview& review, int answerDay, Grade grade)
{
    ScheduledReview next;
    if (review.answers == 0) {
        next = ScheduleFirstAnswer(grade);
        review.lastDay = answerDay;
    } else {
        const int day = std::max(answerDay, review.lastDay);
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

ReviewSchedule ReviewSchedule::Replay(const AnswerLog& log)
{
    ReviewSchedule schedule;
    schedule.proverbs_.reserve(log.Readings().size());
    for (const std::string& reading : log.Readings()) {
        schedule.index_.emplace(reading, schedule.proverbs_.size());
        schedule.proverbs_.push_back({reading, {}});
    }
    for (const LoggedAnswer& answer : log.Answers()) {
        CountInto(schedule.proverbs_[static_cast<std::size_t>(answer.proverb)].review, answer.time.day,
                  GradeAnswer(answer.right, answer.pointsLeft, answer.pointsAtStart));
    }
    return schedule;
}

bool ReviewSchedule::Count(const AnsweredQuestion& answer)
{
    if (!CanBeLogged(answer))
        return false;
    auto found = index_.find(std::string_view(answer.reading));
    if (found == index_.end()) {
        found = index_.emplace(answer.reading, proverbs_.size()).first;
        proverbs_.push_back({answer.reading, {}});
    }
    CountInto(proverbs_[found->second].review, answer.time.day,
              GradeAnswer(answer.right, answer.pointsLeft, answer.pointsAtStart));
    return true;
}

const ProverbReview* ReviewSchedule::Find(std::string_view reading) const
{
    const auto found = index_.find(reading);
    return found == index_.end() ? nullptr : &proverbs_[found->second].review;
}

int ReviewSchedule::DueCount(int today) const
{
    return static_cast<int>(std::count_if(proverbs_.begin(), proverbs_.end(),
                                          [today](const ScheduledProverb& p) { return IsDue(p.review, today); }));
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

std::vector<int> KnownProverbsPerDay(const AnswerLog& log, int firstDay, int lastDay)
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
    std::vector<ProverbReview> reviews(log.Readings().size());
    for (const LoggedAnswer& answer : log.Answers()) {
        ProverbReview& review = reviews[static_cast<std::size_t>(answer.proverb)];
        const ProverbReview before = review;
        CountInto(review, answer.time.day, GradeAnswer(answer.right, answer.pointsLeft, answer.pointsAtStart));
        if (before.answers > 0)
            addRun(before, review.lastDay);
    }
    for (const ProverbReview& review : reviews) {
        if (review.answers > 0)
            addRun(review, lastDay + 1);
    }
    std::vector<int> known(days);
    int running = 0;
    for (std::size_t i = 0; i < days; ++i) {
        running += change[i];
        known[i] = running;
    }
    return known;
}

}  // namespace kotoba
