#include "core/server_time.h"

#include "engine/base/log.h"
#include "engine/services/http.h"

namespace gw {

const ServerTimeReply& ServerTime::request() {
    engine::HttpRequest ask{server_ + "/datekp.php", serverTimeTimeout, {{"Content-Type", "TEXT/PLAIN"}}};
    auto reply = http_.get(ask);
    last_ = {};
    last_.deviceTimestamp = deviceSeconds(clock_);
    // Without a time from the server, the device's own stands in: a failure or a reply that holds
    // no time must never be taken for one.
    last_.serverTimestamp = last_.deviceTimestamp;
    if (!reply) {
        engine::log("no answer from the time server: {}", reply.error().message);
    } else if (reply->status < 200 || reply->status >= 300) {
        engine::log("the time server answered {} to {}", reply->status, ask.url);
    } else {
        last_.serverTime = reply->body;
        if (auto t = timeOf(reply->body)) last_.serverTimestamp = *t;
    }
    return last_;
}

}  // namespace gw
