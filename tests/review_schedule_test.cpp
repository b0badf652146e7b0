// The schedule that brings a proverb back before it is forgotten: the grade
// of an answer, FSRS-6 against the reference implementation's numbers, the
// replay of the answer log, the due-first order and the progress chart's
// count of proverbs known.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/learning/answer_log.h"
#include "core/learning/fsrs.h"
#include "core/learning/grade.h"
#include "core/learning/review_schedule.h"

namespace kotoba {
namespace {

const char* Name(Grade grade)
{
    switch (grade) {
    case Grade::Again:
        return "Again";
    case Grade::Hard:
        return "Hard";
    case Grade::Good:
        return "Good";
    case Grade::Easy:
        return "Easy";
    }
    return "?";
}

TEST(Grade, FollowsThePointsLeftAtEveryDisplayTime)
{
    struct Case {
        bool right;
        int left;
        int start;
        Grade grade;
    };
    // The starts are those of the three display times (小 120, 中 100, 大 80);
    // the points fall by a tenth of the start each tick.
    const Case cases[] = {
        {false, 0, 100, Grade::Again},
        {true, 120, 120, Grade::Easy}, {true, 96, 120, Grade::Easy}, {true, 84, 120, Grade::Good},
        {true, 48, 120, Grade::Good},  {true, 36, 120, Grade::Hard}, {true, 12, 120, Grade::Hard},
        {true, 80, 100, Grade::Easy},  {true, 70, 100, Grade::Good}, {true, 40, 100, Grade::Good},
        {true, 30, 100, Grade::Hard},  {true, 10, 100, Grade::Hard},
        {true, 64, 80, Grade::Easy},   {true, 56, 80, Grade::Good},  {true, 32, 80, Grade::Good},
        {true, 24, 80, Grade::Hard},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Name(GradeAnswer(c.right, c.left, c.start)), Name(c.grade))
            << (c.right ? "right" : "missed") << " with " << c.left << " of " << c.start;
    }
}

// The numbers of ts-fsrs 5.4.2, the reference implementation of FSRS-6, set
// as the game plays: generatorParameters({request_retention: 0.9,
// enable_fuzz: false, enable_short_term: true, learning_steps: [],
// relearning_steps: []}), each answer given to fsrs(params).next() at noon
// of its day (a day is the number of days after the first answer).
struct Step {
    int day;
    Grade grade;
    int interval;
    double stability;
    double difficulty;
};
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

TEST(Schedule, MatchesTheReferenceImplementation)
{
    const Sequence sequences[] = {
        {"Again from new",
         {{0, Grade::Again, 1, 0.212, 6.413}}},
        {"Hard from new",
         {{0, Grade::Hard, 1, 1.293, 5.112}}},
        {"Good from new",
         {{0, Grade::Good, 2, 2.307, 2.118}}},
        {"Easy from new",
         {{0, Grade::Easy, 8, 8.296, 1.000}}},
        {"Good on every due day",
         {{0, Grade::Good, 2, 2.307, 2.118},
          {2, Grade::Good, 11, 10.964, 2.111},
          {13, Grade::Good, 46, 46.280, 2.104},
          {59, Grade::Good, 163, 162.862, 2.097},
          {222, Grade::Good, 497, 497.447, 2.091},
          {719, Grade::Good, 1346, 1345.529, 2.084}}},
        {"Hard on every due day",
         {{0, Grade::Hard, 1, 1.293, 5.112},
          {1, Grade::Hard, 3, 3.249, 6.740},
          {4, Grade::Hard, 7, 6.728, 7.821},
          {11, Grade::Hard, 12, 11.916, 8.539},
          {23, Grade::Hard, 18, 18.236, 9.015}}},
        {"Late reviews",
         {{0, Grade::Good, 2, 2.307, 2.118},
          {10, Grade::Good, 25, 25.109, 2.111},
          {65, Grade::Hard, 95, 95.350, 4.748},
          {260, Grade::Easy, 545, 544.700, 2.979}}},
        {"Early reviews",
         {{0, Grade::Easy, 8, 8.296, 1.000},
          {3, Grade::Good, 22, 22.348, 1.000},
          {20, Grade::Good, 81, 81.005, 1.000},
          {100, Grade::Easy, 471, 470.576, 1.000},
          {551, Grade::Hard, 1001, 1001.067, 4.011}}},
        {"Two answers on the first day",
         {{0, Grade::Good, 2, 2.307, 2.118},
          {0, Grade::Good, 3, 2.307, 2.111},
          {3, Grade::Good, 14, 13.836, 2.104}}},
        {"A timeout, then right on the same day",
         {{0, Grade::Again, 1, 0.212, 6.413},
          {0, Grade::Good, 2, 0.247, 6.402},
          {0, Grade::Easy, 3, 0.489, 5.185},
          {3, Grade::Good, 5, 5.267, 5.175}}},
        {"Same-day answers after a review",
         {{0, Grade::Good, 2, 2.307, 2.118},
          {2, Grade::Good, 11, 10.964, 2.111},
          {13, Grade::Again, 2, 1.538, 7.392},
          {13, Grade::Hard, 2, 1.538, 8.254},
          {13, Grade::Easy, 4, 2.703, 7.656},
          {17, Grade::Good, 8, 8.093, 7.643}}},
        {"A lapse after a long interval",
         {{0, Grade::Easy, 8, 8.296, 1.000},
          {8, Grade::Easy, 66, 65.624, 1.000},
          {74, Grade::Easy, 397, 396.775, 1.000},
          {471, Grade::Good, 1186, 1186.001, 1.000},
          {1697, Grade::Again, 10, 9.536, 7.027},
          {1707, Grade::Good, 24, 24.037, 7.015},
          {1731, Grade::Good, 54, 54.387, 7.003}}},
        {"A long mixed sequence",
         {{0, Grade::Good, 2, 2.307, 2.118},
          {2, Grade::Hard, 8, 7.513, 4.753},
          {9, Grade::Again, 1, 1.192, 8.261},
          {9, Grade::Good, 2, 1.238, 8.247},
          {14, Grade::Good, 5, 5.307, 8.234},
          {19, Grade::Easy, 16, 16.051, 7.630},
          {31, Grade::Hard, 25, 24.956, 8.412},
          {68, Grade::Again, 2, 2.181, 9.463},
          {70, Grade::Again, 1, 0.537, 9.809},
          {71, Grade::Hard, 1, 0.883, 9.858},
          {71, Grade::Again, 1, 0.316, 9.939},
          {72, Grade::Good, 2, 0.762, 9.924},
          {74, Grade::Good, 2, 1.612, 9.909},
          {136, Grade::Easy, 10, 9.705, 9.864},
          {136, Grade::Good, 11, 9.705, 9.850},
          {147, Grade::Again, 1, 1.334, 9.936},
          {150, Grade::Good, 3, 2.564, 9.921},
          {153, Grade::Easy, 5, 5.228, 9.880}}},
        // The lapse's stability is held below what a same-day timeout would
        // leave (w17, w18).
        {"A timeout years after a timeout",
         {{0, Grade::Again, 1, 0.212, 6.413},
          {1001, Grade::Again, 1, 0.202, 8.806},
          {1002, Grade::Good, 2, 0.988, 8.793}}},
        {"Easy on every due day, up to the maximum",
         {{0, Grade::Easy, 8, 8.296, 1.000},
          {8, Grade::Easy, 66, 65.624, 1.000},
          {74, Grade::Easy, 397, 396.775, 1.000},
          {471, Grade::Easy, 1875, 1874.917, 1.000},
          {2346, Grade::Easy, 7265, 7265.433, 1.000},
          {9611, Grade::Easy, 23933, 23932.923, 1.000},
          {33544, Grade::Hard, 36500, 36500.000, 4.011},
          // The reference says 36502 days here: keeping Easy a day after Good
          // and Good a day after Hard steps past its own maximum; the game keeps to it.
          {70044, Grade::Easy, 36500, 36500.000, 1.994}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        MemoryState memory;
        int lastDay = 0;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            SCOPED_TRACE("answer " + std::to_string(i + 1) + ": " + Name(step.grade) + " on day " +
                         std::to_string(step.day));
            const ScheduledReview next =
                i == 0 ? ScheduleFirstAnswer(step.grade) : ScheduleAnswer(memory, step.day - lastDay, step.grade);
            EXPECT_EQ(next.interval, step.interval);
            EXPECT_NEAR(next.memory.stability, step.stability, 0.0006);
            EXPECT_NEAR(next.memory.difficulty, step.difficulty, 0.0006);
            memory = next.memory;
            lastDay = step.day;
        }
    }
}

TEST(Schedule, RecallChanceFallsToNinetyPercentAtTheStability)
{
    const MemoryState memory{10.964, 2.111};
    EXPECT_DOUBLE_EQ(RecallChance(memory, 0), 1.0);
    EXPECT_NEAR(RecallChance(memory, 11), 0.9, 0.001);
    EXPECT_GT(RecallChance(memory, 10), 0.9);
    EXPECT_LT(RecallChance(memory, 12), 0.9);
    // FSRS-6's curve with its decay w20 = 0.1542: (1 + F·t/S)^-0.1542 with
    // F = 0.9^(-1/0.1542) - 1.
    EXPECT_NEAR(RecallChance(memory, 100), 0.7018, 0.0001);  // ts-fsrs: 0.70176691
}

AnsweredQuestion Answer(const std::string& reading, int day, int second, bool right, int left, int start = 100)
{
    return {{day, second}, reading, right, left, start};
}

std::string Describe(const ProverbReview* review)
{
    if (!review)
        return "new";
    char text[160];
    std::snprintf(text, sizeof text, "S %.6f D %.6f last %d due %d, %d answers, %d lapses", review->memory.stability,
                  review->memory.difficulty, review->lastDay, review->dueDay, review->answers, review->lapses);
    return text;
}

// The same answers given one by one to the scheduler itself.
std::string ByHand(const std::vector<AnsweredQuestion>& answers, const std::string& reading)
{
    ProverbReview review;
    for (const AnsweredQuestion& answer : answers) {
        if (answer.reading != reading)
            continue;
        const Grade grade = GradeAnswer(answer.right, answer.pointsLeft, answer.pointsAtStart);
        const int day = std::max(answer.time.day, review.lastDay);
        const ScheduledReview next =
            review.answers == 0 ? ScheduleFirstAnswer(grade) : ScheduleAnswer(review.memory, day - review.lastDay, grade);
        if (review.answers > 0 && grade == Grade::Again)
            ++review.lapses;
        review = {next.memory, day, day + next.interval, review.answers + 1, review.lapses};
    }
    return review.answers == 0 ? "new" : Describe(&review);
}

TEST(Replay, TheLogGivesTheScheduleOfTheAnswersOneByOne)
{
    // Three proverbs answered in turns over three weeks, with the grades
    // mixed, two answers on one day and a timeout after a long gap; the last
    // line carries an earlier time than the one before it (the clock was put
    // back), so it counts on its proverb's last day.
    const std::vector<AnsweredQuestion> answers = {
        Answer("おににかなぼう", 20000, 36000, true, 90),
        Answer("さるもきからおちる", 20000, 36010, false, 0),
        Answer("じさく\u3000もんだい", 20000, 36020, true, 48, 120),
        Answer("さるもきからおちる", 20000, 70000, true, 50),
        Answer("おににかなぼう", 20002, 36000, true, 30),
        Answer("さるもきからおちる", 20003, 100, true, 80),
        Answer("おににかなぼう", 20010, 36000, false, 0),
        Answer("じさく\u3000もんだい", 20021, 50000, true, 96, 120),
        Answer("おににかなぼう", 20011, 86399, true, 64, 80),
        Answer("おににかなぼう", 20008, 3600, true, 70),
    };
    // As the file holds them, with a game between, lines of two line ends
    // and a line of something else.
    std::string bytes(AnswerLogHeader());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        std::string line = *AnswerLogLine(answers[i]);
        if (i % 3 == 1)
            line.insert(line.size() - 1, "\r");
        bytes += line;
        if (i == 4) {
            bytes += *AnswerLogLine(FinishedGame{{20002, 40000}, 0, 420, 2, GameEnd::Over});
            bytes += "メモ: きょうはここまで\n";
        }
    }
    const AnswerLog log = ParseAnswerLog(bytes);
    ASSERT_EQ(log.Answers().size(), answers.size());
    const ReviewSchedule replayed = ReviewSchedule::Replay(log);

    ReviewSchedule counted;
    for (const AnsweredQuestion& answer : answers)
        EXPECT_TRUE(counted.Count(answer));
    for (const char* reading : {"おににかなぼう", "さるもきからおちる", "じさく\u3000もんだい", "すめばみやこ"}) {
        SCOPED_TRACE(reading);
        EXPECT_EQ(Describe(replayed.Find(reading)), ByHand(answers, reading));
        EXPECT_EQ(Describe(counted.Find(reading)), ByHand(answers, reading));
    }
    EXPECT_EQ(replayed.Proverbs().size(), 3u);
    // The line dated back counted on day 20011, the proverb's last.
    EXPECT_EQ(replayed.Find("おににかなぼう")->lastDay, 20011);
    EXPECT_EQ(replayed.Find("おににかなぼう")->answers, 5);
    EXPECT_EQ(replayed.Find("おににかなぼう")->lapses, 1);
}

TEST(Replay, AnswersTheLogCannotHoldAreNotCounted)
{
    ReviewSchedule schedule;
    EXPECT_FALSE(schedule.Count(Answer("たぶ\tのある", 20000, 0, true, 50)));
    EXPECT_FALSE(schedule.Count(Answer("おににかなぼう", 20000, 0, true, 0)));
    EXPECT_FALSE(schedule.Count(Answer("おににかなぼう", 20000, 0, true, 110)));
    EXPECT_TRUE(schedule.Proverbs().empty());
}

TEST(Replay, DueAndRecallChanceOnAGivenDay)
{
    ReviewSchedule schedule;
    schedule.Count(Answer("おににかなぼう", 100, 0, true, 70));      // Good: due day 102
    schedule.Count(Answer("さるもきからおちる", 100, 0, true, 100));  // Easy: due day 108
    schedule.Count(Answer("すめばみやこ", 101, 0, false, 0));         // Again: due day 102
    const ProverbReview& good = *schedule.Find("おににかなぼう");
    EXPECT_EQ(good.dueDay, 102);
    EXPECT_FALSE(IsDue(good, 101));
    EXPECT_TRUE(IsDue(good, 102));
    EXPECT_TRUE(IsDue(good, 150));
    EXPECT_EQ(schedule.DueCount(101), 0);
    EXPECT_EQ(schedule.DueCount(102), 2);
    EXPECT_EQ(schedule.DueCount(108), 3);
    EXPECT_DOUBLE_EQ(RecallChance(good, 100), 1.0);
    EXPECT_NEAR(RecallChance(good, 102), RecallChance(MemoryState{2.3065, 2.118}, 2), 1e-12);
    // Known while the chance is at least 90 %: up to the stability, 2.3 days.
    EXPECT_TRUE(IsKnown(good, 102));
    EXPECT_FALSE(IsKnown(good, 103));
    EXPECT_FALSE(IsKnown(good, 99));
}

TEST(DueFirst, TheDueOnesTheLeastLikelyRecalledFirst)
{
    ReviewSchedule schedule;
    // On day 110: "a" overdue by 8 days (Good on 100), "b" overdue by 9
    // (Again on 100), "c" due today (Hard on 109), "d" not due (Easy on
    // 105), "e" as likely recalled as "a", "f" never answered.
    schedule.Count(Answer("a", 100, 0, true, 70));
    schedule.Count(Answer("b", 100, 0, false, 0));
    schedule.Count(Answer("c", 109, 0, true, 20));
    schedule.Count(Answer("d", 105, 0, true, 90));
    schedule.Count(Answer("e", 100, 5, true, 60));
    const std::vector<std::string_view> readings = {"f", "e", "d", "c", "b", "a"};
    std::vector<std::string> order;
    for (std::size_t position : DueFirstOrder(schedule, readings, 110))
        order.emplace_back(readings[position]);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "e", "a", "c"}));
    EXPECT_LT(RecallChance(*schedule.Find("b"), 110), RecallChance(*schedule.Find("a"), 110));
    EXPECT_LT(RecallChance(*schedule.Find("a"), 110), RecallChance(*schedule.Find("c"), 110));
    EXPECT_TRUE(DueFirstOrder(schedule, readings, 100).empty());
}

AnswerLog LogOf(const std::vector<AnsweredQuestion>& answers)
{
    AnswerLog log;
    for (const AnsweredQuestion& answer : answers)
        EXPECT_TRUE(log.Add(answer));
    return log;
}

TEST(ProgressChart, CountsTheProverbsKnownEachDay)
{
    const std::vector<AnsweredQuestion> answers = {
        Answer("a", 10, 0, true, 70),   // Good, S 2.3: known on days 10 to 12
        Answer("b", 11, 0, false, 0),   // Again, S 0.2: known on day 11 alone
        Answer("a", 12, 0, true, 70),   // Good again, S 10.96: known on days 12 to 22
    };
    const std::vector<int> expected = {0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};  // days 9 to 25
    const AnswerLog log = LogOf(answers);
    EXPECT_EQ(KnownProverbsPerDay(log, 9, 25), expected);
    EXPECT_EQ(KnownProverbsPerDay(log, 22, 23), (std::vector<int>{1, 0}));
    EXPECT_TRUE(KnownProverbsPerDay(log, 25, 24).empty());
}

TEST(ProgressChart, AgreesWithReplayingTheLogUpToEachDay)
{
    std::vector<AnsweredQuestion> answers;
    const char* const readings[] = {"あ", "い", "う", "え", "お", "か", "き"};
    for (int i = 0; i < 300; ++i) {
        const int left = (i * 37 % 11) * 10;
        answers.push_back(Answer(readings[i * 5 % 7], 1000 + i / 4, i, left > 0, left));
    }
    const std::vector<int> known = KnownProverbsPerDay(LogOf(answers), 990, 1120);
    ASSERT_EQ(known.size(), 131u);
    for (int day = 990; day <= 1120; ++day) {
        std::vector<AnsweredQuestion> upToDay;
        for (const AnsweredQuestion& answer : answers) {
            if (answer.time.day <= day)
                upToDay.push_back(answer);
        }
        const ReviewSchedule schedule = ReviewSchedule::Replay(LogOf(upToDay));
        int count = 0;
        for (const ScheduledProverb& proverb : schedule.Proverbs())
            count += IsKnown(proverb.review, day) ? 1 : 0;
        EXPECT_EQ(known[static_cast<std::size_t>(day - 990)], count) << "day " << day;
    }
}

}  // namespace
}  // namespace kotoba
