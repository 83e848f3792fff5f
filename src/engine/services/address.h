#pragma once
// Which outside addresses the game will act on. Everything that leaves the game (a link, a
// request, a download) is checked here first, so a "file:" or "javascript:" address from a
// setting or an answer can never reach the system.
#include "engine/base/expected.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

enum class Scheme { http, https, mailto };

// The address's scheme when it is one of `allowed` and the address is well formed (a host for
// http and https, no blanks or control characters); otherwise one line saying why not.
Expected<Scheme, std::string> checkAddress(std::string_view address, std::initializer_list<Scheme> allowed);

// Percent-encoding of everything but letters, digits and "-._~", as addresses and forms want it.
std::string percentEncode(std::string_view text);

inline Expected<Scheme, std::string> checkWebAddress(std::string_view address) {
    return checkAddress(address, {Scheme::http, Scheme::https});
}

}  // namespace engine
