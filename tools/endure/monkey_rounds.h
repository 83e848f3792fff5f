#pragma once
// Random play for hours of game time from saves at several stages of the campaign. After every
// stretch no balance may be negative, and from wherever play stopped the back key (and the buttons
// that leave a level) must lead to the tunnel map again.
#include <cstdint>
#include <string>
#include <vector>

namespace endure {

struct MonkeyOptions {
    double hours = 100;  // game time in all, shared among the stages
    std::uint64_t seed = 1;
    std::vector<int> stages{1, 16, 46, 76, 106, 121};  // the highest level reached; 121: all won
};

struct MonkeyReport {
    double hours = 0;      // game time played
    int stretches = 0;     // of random play, each followed by the checks
    int wayHomeSteps = 0;  // back keys and taps that the longest way home took
    std::vector<std::string> faults;
};

MonkeyReport monkeyRounds(const MonkeyOptions& options);

}  // namespace endure
