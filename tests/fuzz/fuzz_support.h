#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/random_source.h"

// Stops the run when a promise of the game is broken.
#define FUZZ_REQUIRE(condition)                                                              \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)

// Reads the fuzzer's bytes in order.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return empty() ? 0 : data_[at_++]; }
    std::string Rest()
    {
        std::string rest(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
        at_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Draws from the fuzzer's bytes while they last, then from a generator they
// seeded: any draw sequence can be tried, and every loop can still end.
class FuzzRandom : public kotoba::RandomSource {
public:
    explicit FuzzRandom(FuzzInput& input) : input_(input) {}
    int Below(int n) override
    {
        ++draws;
        if (n <= 1)
            return 0;
        if (!input_.empty())
            return input_.Byte() % n;
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
    }
    void ReseedFromClock() override {}
    long draws = 0;

private:
    FuzzInput& input_;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};
