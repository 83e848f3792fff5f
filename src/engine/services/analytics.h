#pragma once
// The analytics service: the game starts it and records nothing, so nothing is ever sent.
#include <string_view>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start(std::string_view key) = 0;
};

class LocalAnalytics final : public Analytics {
public:
    void start(std::string_view) override { ++starts_; }
    int starts() const { return starts_; }

private:
    int starts_ = 0;
};

}  // namespace engine
