#include "core/server_time.h"

#include "engine/base/log.h"
#include "engine/services/http.h"

namespace gw {

const ServerTimeReply& ServerTime::request() {
    engine::HttpRequest ask{server_ + "/datekp.php", serverTimeTimeout, {{"Content-Type", "TEXT/PLAIN"}}};
    auto reply = http_.get(ask);
    if (reply && reply->status >= 200 && reply->status < 300) {
        last_.serverTime = reply->body;
        // A reply that holds no time must never stand for one: the device's clock does then.
        last_.serverTimestamp = timeOf(reply->body).value_or(deviceSeconds(clock_));
    } else if (reply) {
        engine::log("the time server answered {} to {}", reply->status, ask.url);
    } else {
        engine::log("no answer from the time server: {}", reply.error().message);
    }
    if (!last_.serverTime) last_.serverTimestamp = deviceSeconds(clock_);
    last_.deviceTimestamp = deviceSeconds(clock_);
    return last_;
}

}  // namespace gw
