#pragma once
// The device's clock as the game reads it: local civil time. It is injected, so that a scripted
// run can start on a chosen date and move time on by hand (VirtualClock), while the game on a
// desktop reads the real one (SystemClock).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalTime now() const = 0;
};

// The computer's own clock in its own time zone.
class SystemClock final : public WallClock {
public:
    LocalTime now() const override;
};

// Stands still until told to move.
class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(LocalTime start) : now_(start) {}
    LocalTime now() const override { return now_; }
    void advance(std::chrono::microseconds by) { now_ += by; }

private:
    LocalTime now_;
};

// "YYYY-MM-DD HH:MM:SS", 24-hour clock, two digits for every field but the year.
std::optional<LocalTime> parseLocalTime(std::string_view text);
std::string formatLocalTime(LocalTime t);

}  // namespace engine
