/*
 * Decides from the text alone whether an address may be used, and escapes text for addresses and
 * forms. checkAddress looks for bad characters first, then at the scheme, then at what must follow
 * it, and stops at the first refusal. Nothing here keeps state.
 */
#include "engine/services/address.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

constexpr std::array<std::pair<Scheme, std::string_view>, 3> kSchemes = {
    {{Scheme::http, "http"}, {Scheme::https, "https"}, {Scheme::mailto, "mailto"}}};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// With three schemes, i = 1 gets a comma and i = 2, the last, gets "and": "http, https and
// mailto". Each Scheme needs an entry in kSchemes, since the search result is used unchecked.
std::string namesOf(std::initializer_list<Scheme> allowed) {
    std::string names;
    size_t i = 0;
    for (Scheme s : allowed) {
        auto it = std::find_if(kSchemes.begin(), kSchemes.end(), [&](const auto& e) { return e.first == s; });
        names += i == 0 ? "" : i + 1 == allowed.size() ? " and " : ", ";
        names += it->second;
        ++i;
    }
    return names;
}

}  // namespace

Expected<Scheme, std::string> checkAddress(std::string_view address, std::initializer_list<Scheme> allowed) {
    auto refuse = [&](std::string_view why) {
        return unexpected(fmt::format("refused the address \"{}\": {}", address, why));
    };
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
        return refuse("it holds blanks or control characters");
    }
    size_t colon = address.find(':');
    // Without a colon the scheme is empty and matches no entry, so past the permitted check colon
    // is a real position.
    std::string scheme = lower(address.substr(0, colon == std::string_view::npos ? 0 : colon));
    auto known =
        std::find_if(kSchemes.begin(), kSchemes.end(), [&](const auto& e) { return e.second == scheme; });
    bool permitted =
        known != kSchemes.end() && std::find(allowed.begin(), allowed.end(), known->first) != allowed.end();
    if (!permitted) return refuse(fmt::format("only {} addresses are accepted", namesOf(allowed)));

    std::string_view rest = address.substr(colon + 1);
    if (known->first == Scheme::mailto) {
        if (rest.empty()) return refuse("it names no one to write to");
        return Scheme::mailto;
    }
    if (!rest.starts_with("//")) return refuse("it names no host");
    // In "//a.b/c" the search gives 5, and 5 - 2 = 3 characters are "a.b". With no path, npos less
    // 2 is still a huge count, which substr cuts to the end.
    std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (host.empty() || host.find('@') != std::string_view::npos) return refuse("it names no plain host");
    return known->first;
}

std::string percentEncode(std::string_view text) {
    std::string out;
    // Works on unsigned bytes, so UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace engine
