#pragma once
// The real game, headless, on a virtual clock, in a fresh documents directory: launch() runs the
// whole start-up up to the tunnel map, quit() ends the run as closing the window does, and a
// second launch() finds what the first one left. Console lines can be captured while it runs.
#include "app/app.h"
#include "core/game.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "engine/services/house_ads.h"
#include "engine/storage/directories.h"
#include "support/fake_resources.h"
#include "support/mp3_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace gw::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class GameFixture : public ::testing::Test {
protected:
    engine::TemporaryDirectory temp = std::move(*engine::TemporaryDirectory::create("gravewick-test"));
    fs::path documents = temp.path() / "documents";
    fs::path ownResources = temp.path() / "resources";  // searched before the shipped ones
    engine::VirtualClock clock{*engine::parseLocalTime("2030-01-01 12:00:00")};
    engine::testing::FakeResources pictures;
    engine::HouseAdOptions adOptions{};
    std::uint64_t seed = 1;
    bool online = true;
    // The network the next launch gets; offline unless a test says otherwise.
    std::function<std::unique_ptr<engine::Http>()> makeHttp = [] {
        return std::make_unique<engine::OfflineHttp>();
    };
    // The picture downloads and the web view the next launch gets; offline and the system's
    // browser unless a test says otherwise.
    std::function<std::unique_ptr<engine::PictureDownload>(const fs::path& temporary)> makePictureDownload{};
    std::function<std::unique_ptr<engine::WebView>()> makeWebView{};
    engine::FixedReachability* reachability = nullptr;  // the running game's
    engine::Links::Opener openLink{};                   // the console's unless a test listens
    // Opens the next launch's sound device; the silent one unless a test says otherwise.
    std::function<std::unique_ptr<engine::AudioDevice>(engine::SilentAudioDevice::Clock)> openAudio{};

    struct Run {
        engine::Runtime runtime;
        App app;
        Run(engine::Platform platform) : runtime(std::move(platform)), app(runtime) {}
    };
    std::unique_ptr<Run> run;

    GameFixture() {
        fs::create_directories(documents);
        fs::create_directories(ownResources);
    }
    ~GameFixture() override { quit(); }

    // A second of silence under every name the sound table asks for.
    void provideSounds() const {
        const auto bytes = engine::testing::repeat(engine::testing::mpeg1Frame(), 40);
        for (const auto& [sound, name] : soundFiles) {
            const fs::path path = ownResources / name;
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }

    Game& game() { return run->app.game(); }
    engine::Runtime& runtime() { return run->runtime; }
    engine::Audio& audio() { return run->runtime.audio(); }
    engine::HouseAdNetwork& houseAds() {
        return dynamic_cast<engine::HouseAdNetwork&>(runtime().services().ads);
    }

    // Start-up, up to the app-start event.
    void start() {
        quit();
        engine::Directories directories{documents, temp.path(), {ownResources, fs::path(GRAVEWICK_ASSETS)}};
        engine::Platform platform{clock, pictures, directories, seed};
        platform.http = makeHttp();
        if (makePictureDownload) platform.pictureDownload = makePictureDownload(directories.temporary);
        if (makeWebView) platform.webView = makeWebView();
        auto fixed = std::make_unique<engine::FixedReachability>(online);
        reachability = fixed.get();
        platform.reachability = std::move(fixed);
        platform.ads = adOptions;
        platform.openLink = openLink;
        platform.openAudio = openAudio;
        run = std::make_unique<Run>(std::move(platform));
        run->runtime.start();
    }
    // Start-up, the loading screen and the tunnel map's first entry.
    void launch() {
        start();
        runUntilScene("menu");
    }
    void quit() {
        if (!run) return;
        run->runtime.exit();
        run.reset();
    }

    void tick() { run->runtime.tick(); }
    void runFor(std::chrono::milliseconds ms) {
        for (auto t = 0ms; t < ms; t += 16ms) tick();
    }
    void runUntilScene(std::string_view name, std::chrono::milliseconds limit = 5000ms) {
        for (auto t = 0ms; t < limit; t += 16ms) {
            auto& scenes = run->runtime.scenes();
            if (scenes.sceneName(engine::SceneSlot::Current) == name && !scenes.busy()) return;
            tick();
        }
        FAIL() << "the scene " << name << " never came";
    }

    fs::path file(std::string_view name) const { return documents / name; }
    std::string bytesOf(std::string_view name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    nlohmann::json jsonOf(std::string_view name) const { return nlohmann::json::parse(bytesOf(name)); }
    void putBytes(std::string_view name, std::string_view bytes) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void put(std::string_view name, const nlohmann::json& value) const { putBytes(name, value.dump()); }
    // The files set aside from `name`, oldest first.
    std::vector<fs::path> setAside(std::string_view name) const {
        std::vector<fs::path> found;
        for (int n = 1; fs::exists(file(std::string(name) + ".damaged-" + std::to_string(n))); ++n)
            found.push_back(file(std::string(name) + ".damaged-" + std::to_string(n)));
        return found;
    }
};

// Collects the console lines written meanwhile.
class Console {
public:
    Console() { ::testing::internal::CaptureStderr(); }
    ~Console() {
        if (!taken_) ::testing::internal::GetCapturedStderr();
    }
    std::string take() {
        taken_ = true;
        return ::testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

}  // namespace gw::testing
