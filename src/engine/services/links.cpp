/*
 * Lets an address through to the opener only after checkAddress accepts it. A refusal is both
 * logged and returned; an opener's failure is only returned.
 */
#include "engine/services/links.h"

#include "engine/base/log.h"
#include "engine/services/address.h"

#include <fmt/format.h>

namespace engine {

// This opener always reports success, so open fails here only on a refused address.
Links Links::console() {
    return Links([](const std::string& address) {
        log("link: {}", address);
        return true;
    });
}

Expected<void, std::string> Links::open(std::string_view address) {
    auto scheme = checkAddress(address, {Scheme::http, Scheme::https, Scheme::mailto});
    if (!scheme) {
        log("link {}", scheme.error());
        return unexpected(std::move(scheme).error());
    }
    if (!opener_(std::string(address))) return unexpected(fmt::format("could not open {}", address));
    return {};
}

}  // namespace engine
