/*
 * Tests the services that open addresses, fetch pictures and load settings. Links gets a recording
 * function in place of the system's opener, so the addresses handed over can be compared with
 * those accepted. The download test checks file names first, then shows that a result waits for
 * deliverFinished. The settings tests load the shipped file and then a scratch file with values of
 * the wrong type.
 */
#include "engine/services/links.h"
#include "engine/services/picture_download.h"
#include "engine/services/settings.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

TEST(Links, OnlyWebAndMailAddressesReachTheSystem) {
    std::vector<std::string> opened;
    Links links([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const char* accepted[] = {
        "https://store.example.com/apps/gravewick",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/terms?lang=en#top",
        "mailto:friend@example.com?subject=Gravewick",
    };
    // Besides foreign schemes, the list covers a missing scheme, missing slashes, an empty host, a
    // user name before the host, a space, a newline and a mail address without a recipient.
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "data:text/html,<script>alert(1)</script>",
        "intent://scan/#Intent;scheme=zxing;end",
        "example.com/privacy",
        "https:example.com",
        "http://",
        "https://user@evil.example.com/",
        "https://example.com/a b",
        "https://example.com/\n",
        "mailto:",
        "",
    };
    for (const char* address : accepted) EXPECT_TRUE(links.open(address)) << address;
    for (const char* address : refused) {
        auto result = links.open(address);
        ASSERT_FALSE(result) << address;
        EXPECT_NE(result.error().find("refused"), std::string::npos);
    }
    // Equality shows two things: no refused address reached the opener, and accepted ones arrive
    // unchanged and in order, upper-case scheme included.
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));

    Links broken([](const std::string&) { return false; });
    EXPECT_FALSE(broken.open("https://example.com")) << "a failed hand-over is not reported as opened";
}

TEST(PictureDownload, OnlyPlainNamesAndOnlyLater) {
    // nullopt means the name is accepted. One leading dot passes, but "..png" below is refused
    // although it would not leave the directory.
    for (const char* name : {"1234.png", "me.png", "a-b_c.png", ".hidden"}) {
        EXPECT_EQ(checkPlainFileName(name), std::nullopt) << name;
    }
    for (const char* name : {"", ".", "..", "../1234.png", "..png", "dir/1234.png", "/tmp/x.png", "a\\b.png",
                             "line\nbreak.png"}) {
        EXPECT_NE(checkPlainFileName(name), std::nullopt) << name;
    }

    OfflinePictureDownload pictures("/nonexistent");
    Lifetime owner;
    // A success adds 100 and a failure 1, so a total of 1 can only mean a single failure.
    int heard = 0;
    pictures.fetch(
        "https://example.com/1.png", "1.png", [&](const DownloadResult& r) { heard += r ? 100 : 1; }, owner);
    EXPECT_EQ(heard, 0);
    pictures.deliverFinished();
    EXPECT_EQ(heard, 1) << "an offline run reports a failure, once";
    pictures.deliverFinished();
    EXPECT_EQ(heard, 1);
}

TEST(Settings, TheShippedFileHoldsOnlyPlaceholders) {
    auto settings = loadSettings(std::filesystem::path(GRAVEWICK_ASSETS) / "settings.json");
    ASSERT_TRUE(settings) << settings.error().message;
    const std::string addresses[] = {settings->timeServer,        settings->storePages.main,
                                     settings->storePages.second, settings->storePages.ios,
                                     settings->reviewPage,        settings->sharePicture,
                                     settings->privacyPolicy,     settings->termsOfService};
    auto underExampleCom = [](const std::string& address) {
        if (!address.starts_with("https://")) return false;
        std::string host = address.substr(8, address.find('/', 8) - 8);
        // The leading dot matters: without it "badexample.com" would pass as well.
        return host == "example.com" || host.ends_with(".example.com");
    };
    for (const auto& address : addresses) EXPECT_TRUE(underExampleCom(address)) << address;
    for (const auto& address : settings->otherProducts) EXPECT_TRUE(underExampleCom(address)) << address;
    EXPECT_EQ(settings->otherProducts.size(), 6u);
    EXPECT_TRUE(settings->ads.appId.empty() && settings->ads.interstitialUnitId.empty() &&
                settings->ads.rewardedUnitId.empty());
    EXPECT_TRUE(settings->socialNetwork.appSecret.empty() && settings->shortMessages.consumerSecret.empty());
}

TEST(Settings, MistypedKeysKeepDefaultsAndSecretsNeverPrint) {
    TemporaryDirectory dir = testing::scratchDirectory("gravewick-settings");
    auto file = dir.path() / "settings.json";
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before loadSettings reads it.
    std::ofstream(file) << R"({"ads": {"appId": 42, "rewardedUnitId": "unit-7"}, "otherProducts": "one",
                              "socialNetwork": {"appSecret": "s3cr3t-value"}})";
    ::testing::internal::CaptureStderr();
    auto settings = loadSettings(file);
    std::string console = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(settings);
    // A number where text belongs costs that key alone; its neighbour rewardedUnitId is still
    // read.
    EXPECT_EQ(settings->ads.appId, "");
    EXPECT_EQ(settings->ads.rewardedUnitId, "unit-7");
    EXPECT_TRUE(settings->otherProducts.empty());
    EXPECT_EQ(settings->socialNetwork.appSecret.reveal(), "s3cr3t-value");
    EXPECT_NE(console.find("ads.appId"), std::string::npos) << console;
    EXPECT_EQ(fmt::format("{}", settings->socialNetwork.appSecret), "(hidden)");
    // Searches for the first part of the secret, so a shortened print of it would be caught too.
    EXPECT_EQ(console.find("s3cr3t"), std::string::npos);

    // Opening the stream again truncates the file. Unlike a mistyped key, text that does not parse
    // fails the whole load.
    std::ofstream(file) << "{ not json";
    EXPECT_FALSE(loadSettings(file));
}

}  // namespace
}  // namespace engine
