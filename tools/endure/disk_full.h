#pragma once
// Fills the disk under the real game, one file operation later each round: the game must play on,
// and what it leaves must decode and load at the next start as if the disk had never filled.
#include <filesystem>
#include <string>
#include <vector>

namespace endure {

struct DiskFullOptions {
    std::filesystem::path drive;      // gravewick-drive
    std::filesystem::path failIo;     // the library preloaded into it that fails the operations
    std::filesystem::path solutions;  // tests/solutions of the source tree
    std::vector<int> levels;          // played by their solutions, in order, before some random play
    int jobs = 1;
};

struct DiskFullReport {
    long operations = 0;  // file operations on the saves in a run where the disk never fills
    long rounds = 0;
    std::vector<std::string> faults;
};

DiskFullReport diskFullRounds(const DiskFullOptions& options);

}  // namespace endure
