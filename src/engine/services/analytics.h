#pragma once
// The analytics service: the game starts it and names its events, and nothing is ever sent.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~Analytics() = default;
    virtual void start(std::string_view key) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
};

// Keeps the count of starts and the last event in memory, for whoever asks here.
class LocalAnalytics final : public Analytics {
public:
    void start(std::string_view) override { ++starts_; }
    void logEvent(std::string_view name, const Parameters& parameters) override {
        lastEvent_ = name;
        lastParameters_ = parameters;
    }
    int starts() const { return starts_; }
    const std::string& lastEvent() const { return lastEvent_; }
    const Parameters& lastParameters() const { return lastParameters_; }

private:
    int starts_ = 0;
    std::string lastEvent_;
    Parameters lastParameters_;
};

}  // namespace engine
