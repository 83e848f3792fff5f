#pragma once
// What the game may ask of the device it runs on: the platform's name, the environment it runs in,
// the screen's size in pixels, and the system's own bars. A desktop window has no status bar or
// system bars to hide, so those requests are kept as the game's wish and change nothing else.
#include "engine/base/geometry.h"

#include <functional>
#include <string>

namespace engine {

enum class SystemUiMode { Default, Immersive, ImmersiveSticky };

struct DeviceInfo {
    std::string platformName = "Linux";
    std::string environment = "device";  // a development stand-in would say "simulator"
    std::function<Vec2()> pixelSize{};   // the output's size now; kHeadlessPixelSize when empty
};

// What a run without a window reports: the size the driver draws its pictures at.
inline constexpr Vec2 kHeadlessPixelSize{960, 640};

class Device {
public:
    explicit Device(DeviceInfo info) : info_(std::move(info)) {}

    const std::string& platformName() const { return info_.platformName; }
    const std::string& environment() const { return info_.environment; }
    Vec2 pixelSize() const { return info_.pixelSize ? info_.pixelSize() : kHeadlessPixelSize; }

    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    bool statusBarHidden() const { return statusBarHidden_; }
    void setSystemUiMode(SystemUiMode mode) { systemUiMode_ = mode; }
    SystemUiMode systemUiMode() const { return systemUiMode_; }

private:
    DeviceInfo info_;
    bool statusBarHidden_ = false;
    SystemUiMode systemUiMode_ = SystemUiMode::Default;
};

}  // namespace engine
