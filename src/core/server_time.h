#pragma once
// The time server's clock: one blocking HTTP GET of "/datekp.php", answered with a time text. A
// request that fails or times out changes nothing: the last reply stands, or, when none ever came,
// the device's own time.
#include "core/device_time.h"

#include <chrono>
#include <optional>
#include <string>

namespace engine {
class Http;
class WallClock;
}  // namespace engine

namespace gw {

inline constexpr std::chrono::milliseconds serverTimeTimeout{5000};

struct ServerTimeReply {
    std::optional<std::string> serverTime;  // the last reply's text, when one ever came
    DeviceSeconds serverTimestamp{};        // its time; the device's when there is none
    DeviceSeconds deviceTimestamp{};        // the device's clock as the request ended
    bool answered = false;                  // this request brought a time
};

class ServerTime {
public:
    ServerTime(engine::Http& http, std::string server, const engine::WallClock& clock)
        : http_(http), server_(std::move(server)), clock_(clock) {}

    // Asks now and waits for the answer or the time-out.
    const ServerTimeReply& request();
    const ServerTimeReply& last() const { return last_; }

private:
    engine::Http& http_;
    std::string server_;
    const engine::WallClock& clock_;
    ServerTimeReply last_;
};

}  // namespace gw
