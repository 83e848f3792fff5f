#pragma once
// A small seedable generator (PCG32) with its own range mapping, so the same seed draws the same
// numbers on every compiler and standard library. Play and decoration each own one; nothing
// draws from a global.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1, std::uint64_t stream = 54) { reseed(seed, stream); }
    void reseed(std::uint64_t seed, std::uint64_t stream = 54);

    std::uint32_t next();             // uniform over all 32-bit values
    int uniformInt(int a, int b);     // uniform in [a, b], either order
    float uniform();                  // uniform in [0, 1)
    float uniform(float a, float b);  // uniform in [a, b)
    bool chance(float p) { return uniform() < p; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
