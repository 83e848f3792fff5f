#pragma once
// The game's outside addresses and ids, read from the shipped "settings.json". Addresses point
// under example.com and ids and secrets are empty in the shipped file; a build for a store
// fills them in. Secrets are held as Secret, which never prints its value.
#include "engine/base/expected.h"
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}
    bool empty() const { return value_.empty(); }
    // For the one call that hands it to its service; never for a log line or the screen.
    const std::string& reveal() const { return value_; }

private:
    std::string value_;
};

struct AdSettings {
    std::string appId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
};

struct StorePages {
    std::string main;    // the store the game is published in: the rate buttons open it
    std::string second;  // a second store of the same platform
    std::string ios;
};

struct Settings {
    AdSettings ads;
    std::string analyticsKey;
    std::string timeServer;  // answers the server-time request
    StorePages storePages;
    std::string reviewPage;
    std::string sharePicture;
    std::string privacyPolicy;
    std::string termsOfService;
    std::vector<std::string> otherProducts;  // the maker's other games, first to sixth
    struct {
        std::string appId;
        Secret appSecret;
    } socialNetwork;
    struct {
        std::string consumerKey;
        Secret consumerSecret;
        std::string server;        // where the sign-in and post addresses lie
        std::string callback;      // where the service sends the player back after signing in
        std::string closeAddress;  // the web view's way of saying it is done
        std::string profilePage;   // the maker's own page there
    } shortMessages;
};

// A missing or mistyped key keeps its empty default and gets one console line naming the key
// (never its value); only a file that cannot be read or decoded is an error.
Expected<Settings, FileError> loadSettings(const std::filesystem::path& file);

}  // namespace engine

template <>
struct fmt::formatter<engine::Secret> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const engine::Secret& secret, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(secret.empty() ? "(empty)" : "(hidden)", ctx);
    }
};
