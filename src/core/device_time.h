#pragma once
// The device's clock as the stored files write it. A time text is "YYYY-MM-DD HH:MM:SS" in local
// time, every field zero-padded; a time value is whole seconds of local time since the epoch.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WallClock;
}

namespace gw {

using DeviceSeconds = std::chrono::seconds;

DeviceSeconds deviceSeconds(const engine::WallClock& clock);
// The time text of now.
std::string getDeviceTime(const engine::WallClock& clock);
std::string timeToString(DeviceSeconds t);

// Year, month, day, hour, minute and second, as the digits stood in the text.
using TimeParts = std::array<std::string, 6>;
// The first place in `text` where digits-digits-digits digits:digits:digits stand (each group one
// or more digits), or nothing.
std::optional<TimeParts> stringToTime(std::string_view text);
// The first time minus the second; a text without a time counts as the epoch.
std::chrono::seconds timeDifference(std::string_view later, std::string_view earlier);
// The time value of a text, when it holds one.
std::optional<DeviceSeconds> timeOf(std::string_view text);

// The 14-digit YYYYMMDDHHMMSS form of the goal table.
std::int64_t compactDateTime(DeviceSeconds t);

}  // namespace gw
