#pragma once

#include <random>

namespace kotoba {

// The game's one source of chance. Tests replace it with scripted draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer 0..n-1, for n >= 1.
    virtual int Below(int n) = 0;
    // Every new game starts from a fresh seed.
    virtual void ReseedFromClock() = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    int Below(int n) override;
    void ReseedFromClock() override;

private:
    std::mt19937 generator_;
};

}  // namespace kotoba
