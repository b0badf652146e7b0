#include "core/random_source.h"

#include <chrono>

namespace kotoba {

ClockSeededRandom::ClockSeededRandom()
{
    ReseedFromClock();
}

int ClockSeededRandom::Below(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void ClockSeededRandom::ReseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    generator_.seed(seed);
}

}  // namespace kotoba
