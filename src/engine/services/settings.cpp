/*
 * Reads the settings file as JSON and copies its values into a Settings by dotted path. Only a
 * failure of readJsonFile() ends the load: the Reader logs a missing or mistyped value and leaves
 * its field empty. Addresses are checked as well, but a failed check is only logged and the value
 * stays.
 */
#include "engine/services/settings.h"

#include "engine/base/log.h"
#include "engine/services/address.h"
#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Keeps a reference to the parsed document, which therefore has to outlive it.
class Reader {
public:
    explicit Reader(const json& root) : root_(root) {}

    // Goes down one object per dot: "storePages.main" looks up "storePages" in the root, then
    // "main" in what that gave. Null means a step was missing or not an object; that is already
    // logged here, so callers just return. The pointer leads into the document and is not a copy.
    const json* find(std::string_view path) {
        const json* node = &root_;
        size_t start = 0;
        while (start <= path.size()) {
            size_t dot = path.find('.', start);
            std::string key(
                path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
            // Asked first because the const operator[] below must not meet a missing key.
            if (!node->is_object() || !node->contains(key)) {
                log("settings: {} is missing; left empty", path);
                return nullptr;
            }
            node = &(*node)[key];
            // After the last key dot is npos, and dot + 1 would wrap to 0 and start the path over.
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        return node;
    }

    void text(std::string_view path, std::string& into) {
        const json* node = find(path);
        if (node == nullptr) return;
        if (!node->is_string()) {
            log("settings: {} should be text; left empty", path);
            return;
        }
        into = node->get<std::string>();
    }

    // Read through text(), whose messages name the path and not the value.
    void secret(std::string_view path, Secret& into) {
        std::string value;
        text(path, value);
        into = Secret(std::move(value));
    }

    void address(std::string_view path, std::string& into) {
        text(path, into);
        // Empty is either already logged by text() or blank in the file, which is allowed.
        if (into.empty()) return;
        if (auto ok = checkWebAddress(into); !ok) log("settings: {}: {}", path, ok.error());
    }

    void addresses(std::string_view path, std::vector<std::string>& into) {
        const json* node = find(path);
        if (node == nullptr) return;
        if (!node->is_array()) {
            log("settings: {} should be a list of addresses; left empty", path);
            return;
        }
        // Entries that are not text are left out and later ones move up: a list of text, number,
        // text gives two entries.
        for (const json& entry : *node) {
            if (!entry.is_string()) {
                log("settings: {} holds something other than an address; skipped", path);
                continue;
            }
            into.push_back(entry.get<std::string>());
            if (auto ok = checkWebAddress(into.back()); !ok) log("settings: {}: {}", path, ok.error());
        }
    }

private:
    const json& root_;
};

}  // namespace

Expected<Settings, FileError> loadSettings(const std::filesystem::path& file) {
    auto root = readJsonFile(file);
    if (!root) return unexpected(std::move(root).error());
    Reader read(*root);
    Settings s;
    read.text("ads.appId", s.ads.appId);
    read.text("ads.interstitialUnitId", s.ads.interstitialUnitId);
    read.text("ads.rewardedUnitId", s.ads.rewardedUnitId);
    read.text("analyticsKey", s.analyticsKey);
    read.address("timeServer", s.timeServer);
    read.address("storePages.main", s.storePages.main);
    read.address("storePages.second", s.storePages.second);
    read.address("storePages.ios", s.storePages.ios);
    read.address("reviewPage", s.reviewPage);
    read.address("sharePicture", s.sharePicture);
    read.address("privacyPolicy", s.privacyPolicy);
    read.address("termsOfService", s.termsOfService);
    read.addresses("otherProducts", s.otherProducts);
    read.text("socialNetwork.appId", s.socialNetwork.appId);
    read.secret("socialNetwork.appSecret", s.socialNetwork.appSecret);
    read.text("shortMessages.consumerKey", s.shortMessages.consumerKey);
    read.secret("shortMessages.consumerSecret", s.shortMessages.consumerSecret);
    read.address("shortMessages.server", s.shortMessages.server);
    read.address("shortMessages.callback", s.shortMessages.callback);
    read.address("shortMessages.closeAddress", s.shortMessages.closeAddress);
    read.address("shortMessages.profilePage", s.shortMessages.profilePage);
    return s;
}

}  // namespace engine
