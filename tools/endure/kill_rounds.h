#pragma once
// Kills the real game (SIGKILL) at random moments while it plays, and after every kill checks the
// data directory it was saving into, as the next start would find it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace endure {

struct KillOptions {
    int rounds = 500;
    std::uint64_t seed = 1;
    std::filesystem::path solutions;  // tests/solutions of the source tree
    std::vector<int> levels;          // the shipped levels that have solutions
};

struct KillReport {
    int rounds = 0;
    int killedWhileStarting = 0;  // before the tunnel map had opened
    int killedInPlay = 0;
    int levelsWon = 0;  // wins the game showed before a kill
    std::vector<std::string> faults;
};

KillReport killRounds(const KillOptions& options);

}  // namespace endure
