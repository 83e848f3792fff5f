/*
 * Steps a 64-bit state and scrambles its old value into 32 bits. The range functions draw through
 * that one step, so the order and number of calls decide later results.
 */
#include "engine/base/random.h"

#include <utility>

namespace engine {

void Random::reseed(std::uint64_t seed, std::uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period of 2^64.
    increment_ = (stream << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::uniformInt(int a, int b) {
    if (a > b) std::swap(a, b);
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Reached only for the full int range, whose 2^32 values match one raw draw but do not fit a
    // 32-bit span.
    if (range > 0xFFFFFFFFull) return static_cast<int>(static_cast<std::int64_t>(a) + next());
    // Lemire's multiply-and-reject: unbiased, and the same draws everywhere.
    const auto span = static_cast<std::uint32_t>(range);
    std::uint64_t m = static_cast<std::uint64_t>(next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6; redrawing low halves below it leaves each
        // result equally many draws.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 32u));
}

float Random::uniform() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(next() >> 8u) * (1.0f / 16777216.0f);
}

float Random::uniform(float a, float b) {
    return a + (b - a) * uniform();
}

}  // namespace engine
