#pragma once
// Runs one job per level on every core, each in a process of its own (a headless game per
// process), and hands back what each printed, in level order.
#include <functional>
#include <string>
#include <vector>

namespace levels {

struct PoolOptions {
    int jobs = 0;       // 0: one per core
    bool quiet = true;  // the games' console lines are dropped
};

std::vector<std::string> forEachLevel(const std::vector<int>& levels,
                                      const std::function<std::string(int)>& job, PoolOptions options = {});

}  // namespace levels
