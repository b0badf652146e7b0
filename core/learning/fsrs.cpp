#include "core/learning/fsrs.h"

#include <algorithm>
#include <cmath>

namespace kotoba {
namespace {

using fsrs::kWeights;

double W(int i)
{
    return kWeights[static_cast<std::size_t>(i)];
}

int G(Grade grade)
{
    return static_cast<int>(grade);
}

// The forgetting curve R(t, S) = (1 + F·t/S)^C with the decay C = -w20 and F
// chosen so that R(S, S) = 0.9: the stability is the time to 90 %.
const double kDecay = -W(20);
const double kFactor = std::pow(0.9, 1 / kDecay) - 1;
// The interval I(r, S) = S/F·(r^(1/C) - 1) is S times this; 1 at retention 0.9.
const double kIntervalPerStability = (std::pow(fsrs::kDesiredRetention, 1 / kDecay) - 1) / kFactor;

double ClampStability(double stability)
{
    return std::clamp(stability, fsrs::kLeastStability, static_cast<double>(fsrs::kMaximumInterval));
}

int IntervalFor(double stability)
{
    const double days = std::round(stability * kIntervalPerStability);
    return static_cast<int>(std::clamp(days, 1.0, static_cast<double>(fsrs::kMaximumInterval)));
}

// D0(G) = w4 - e^(w5·(G-1)) + 1, not yet kept within 1 to 10.
double InitialDifficulty(Grade grade)
{
    return W(4) - std::exp(W(5) * (G(grade) - 1)) + 1;
}

// D' = w7·D0(Easy) + (1 - w7)·(D + ΔD·(10 - D)/9) with ΔD = -w6·(G - 3): a
// step that shrinks as D nears 10, then a pull back towards the easiest
// start, so that no proverb stays hard for ever.
double NextDifficulty(double difficulty, Grade grade)
{
    const double step = -W(6) * (G(grade) - 3);
    const double damped = difficulty + step * (10 - difficulty) / 9;
    return std::clamp(W(7) * InitialDifficulty(Grade::Easy) + (1 - W(7)) * damped, 1.0, 10.0);
}

// e^(w17·(G - 3 + w18)) for each grade, from Again: the same-day rule's
// factor before the stability's own.
const std::array<double, 4> kSameDayFactors = {
    std::exp(W(17) * (1 - 3 + W(18))), std::exp(W(17) * (2 - 3 + W(18))), std::exp(W(17) * (3 - 3 + W(18))),
    std::exp(W(17) * (4 - 3 + W(18)))};

const double kRecallScale = std::exp(W(8));
const double kSameDayAgainScale = std::exp(W(17) * W(18));

// The stability after an answer of each grade. The grades share most of the
// work, done once.
class NextStability {
public:
    NextStability(const MemoryState& memory, int elapsedDays)
        : memory_(memory), elapsedDays_(elapsedDays), recall_(RecallChance(memory, elapsedDays))
    {
        if (elapsedDays_ == 0) {
            ownFactor_ = std::pow(memory.stability, -W(19));
        } else {
            // e^w8·(11 - D)·S^(-w9)·(e^(w10·(1 - R)) - 1)
            increase_ = kRecallScale * (11 - memory.difficulty) * std::pow(memory.stability, -W(9)) *
                        (std::exp((1 - recall_) * W(10)) - 1);
        }
    }

    double After(Grade grade) const
    {
        if (elapsedDays_ == 0)
            return SameDay(grade);
        if (grade == Grade::Again)
            return Forgotten();
        return Recalled(grade);
    }

private:
    // A second answer on the same day: S' = S·e^(w17·(G - 3 + w18))·S^(-w19),
    // which never lowers the stability of a proverb that was recalled.
    double SameDay(Grade grade) const
    {
        double factor = kSameDayFactors[static_cast<std::size_t>(G(grade) - 1)] * ownFactor_;
        if (grade != Grade::Again)
            factor = std::max(factor, 1.0);
        return ClampStability(memory_.stability * factor);
    }

    // After a recall: S' = S·(1 + e^w8·(11 - D)·S^(-w9)·(e^(w10·(1 - R)) - 1)
    // ·w15 (Hard)·w16 (Easy)).
    double Recalled(Grade grade) const
    {
        const double bonus = grade == Grade::Hard ? W(15) : grade == Grade::Easy ? W(16) : 1;
        return ClampStability(memory_.stability * (1 + increase_ * bonus));
    }

    // After a lapse: S' = w11·D^(-w12)·((S + 1)^w13 - 1)·e^(w14·(1 - R)), and
    // no more than S/e^(w17·w18), what the same-day rule would leave.
    double Forgotten() const
    {
        const double forgotten = ClampStability(W(11) * std::pow(memory_.difficulty, -W(12)) *
                                                (std::pow(memory_.stability + 1, W(13)) - 1) *
                                                std::exp((1 - recall_) * W(14)));
        const double ceiling = std::max(memory_.stability / kSameDayAgainScale, fsrs::kLeastStability);
        return std::min(ceiling, forgotten);
    }

    MemoryState memory_;
    int elapsedDays_;
    double recall_;
    double ownFactor_ = 0;  // S^(-w19), on the same day
    double increase_ = 0;   // of a recall, before the grade's bonus
};

}  // namespace

ScheduledReview ScheduleFirstAnswer(Grade grade)
{
    const double stability = std::max(W(G(grade) - 1), 0.1);
    return {{stability, std::clamp(InitialDifficulty(grade), 1.0, 10.0)}, IntervalFor(stability)};
}

ScheduledReview ScheduleAnswer(const MemoryState& memory, int elapsedDays, Grade grade)
{
    const NextStability stability(memory, std::max(elapsedDays, 0));
    const MemoryState next{stability.After(grade), NextDifficulty(memory.difficulty, grade)};
    if (grade == Grade::Again)
        return {next, IntervalFor(next.stability)};
    // The recalled grades keep their order, a day apart at least: Hard no
    // later than Good, Good after Hard, Easy after Good.
    const auto interval = [&](Grade other) {
        return IntervalFor(other == grade ? next.stability : stability.After(other));
    };
    const int good = interval(Grade::Good);
    const int hard = std::min(interval(Grade::Hard), good);
    const int goodAfterHard = std::max(good, hard + 1);
    int days = goodAfterHard;
    if (grade == Grade::Hard)
        days = hard;
    else if (grade == Grade::Easy)
        days = std::max(interval(Grade::Easy), goodAfterHard + 1);
    return {next, std::min(days, fsrs::kMaximumInterval)};
}

double RecallChance(const MemoryState& memory, int elapsedDays)
{
    return std::pow(1 + kFactor * std::max(elapsedDays, 0) / memory.stability, kDecay);
}

}  // namespace kotoba
