#include "core/server_time.h"

#include "engine/base/log.h"
#include "engine/services/http.h"

namespace gw {

const ServerTimeReply& ServerTime::request() {
    engine::HttpRequest ask{server_ + "/datekp.php", serverTimeTimeout, {{"Content-Type", "TEXT/PLAIN"}}};
    auto reply = http_.get(ask);
    last_.answered = false;
    // A request that brings nothing changes nothing: the last reply, if any, still stands.
    if (!reply) {
        engine::log("no answer from the time server: {}", reply.error().message);
    } else if (reply->status < 200 || reply->status >= 300) {
        engine::log("the time server answered {} to {}", reply->status, ask.url);
    } else {
        last_.serverTime = reply->body;
        // A reply that holds no time is never taken for one: the device's clock stands in.
        const auto time = timeOf(reply->body);
        last_.answered = time.has_value();
        last_.serverTimestamp = time.value_or(deviceSeconds(clock_));
    }
    if (!last_.serverTime) last_.serverTimestamp = deviceSeconds(clock_);
    last_.deviceTimestamp = deviceSeconds(clock_);
    return last_;
}

}  // namespace gw
