// The shipped settings file as the game reads it at start-up, then every address in it handed to
// the links, as the rate, policy and store buttons hand them. A damaged file is one message and
// empty settings; an address that is not one the game acts on is refused, never opened.
#include "engine/services/settings.h"
#include "engine/services/address.h"
#include "engine/services/links.h"
#include "support/headless.h"
#include "support/input_file.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch().path() / "settings.json";
    fuzz::writeInput(file, {data, size});
    auto settings = engine::loadSettings(file);
    if (!settings) return 0;

    std::vector<std::string> opened;
    engine::Links links([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    std::vector<std::string> addresses{settings->timeServer,
                                       settings->storePages.main,
                                       settings->storePages.second,
                                       settings->storePages.ios,
                                       settings->reviewPage,
                                       settings->sharePicture,
                                       settings->privacyPolicy,
                                       settings->termsOfService,
                                       settings->shortMessages.server,
                                       settings->shortMessages.callback,
                                       settings->shortMessages.closeAddress,
                                       settings->shortMessages.profilePage};
    addresses.insert(addresses.end(), settings->otherProducts.begin(), settings->otherProducts.end());
    for (const std::string& address : addresses) {
        const bool accepted = links.open(address).has_value();
        const bool checked = engine::checkAddress(address, {engine::Scheme::http, engine::Scheme::https,
                                                            engine::Scheme::mailto})
                                 .has_value();
        if (accepted != checked)
            fuzz::fail("the links opened an address the check refuses, or the other way");
    }
    return 0;
}
