#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "core/random_source.h"

// Hands out the draws a test lays down, in order; a draw past the script, or
// one out of range, fails the test.
class ScriptedRandom : public kotoba::RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
    explicit ScriptedRandom(const std::vector<int>& draws) : draws_(draws.begin(), draws.end()) {}

    int Below(int n) override
    {
        // Past the script the test ends: a draw that never finds what it
        // looks for would otherwise go on for ever.
        if (draws_.empty())
            throw std::logic_error("more draws than scripted");
        const int draw = draws_.front();
        draws_.pop_front();
        EXPECT_LT(draw, n) << "scripted draw out of range";
        bounds.push_back(n);
        return draw;
    }
    void ReseedFromClock() override {}

    bool finished() const { return draws_.empty(); }
    std::vector<int> bounds;  // the n of every draw made

private:
    std::deque<int> draws_;
};
