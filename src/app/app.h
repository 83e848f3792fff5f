#pragma once
// The game on a runtime: what lives for the whole run, and the first scene. The window and the
// headless driver both start the game through here, so both run the very same start-up.
#include "engine/base/lifetime.h"
#include "engine/runtime/runtime.h"

#include <string_view>

namespace app {

inline constexpr std::string_view kVersion = "3.1.6";
inline constexpr std::string_view kFontName = "PatuaOne-Regular";  // the face of plain text

class App {
public:
    // Registers the scenes and goes to the first one; the host then sends the app-start event.
    explicit App(engine::Runtime& runtime);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Runtime& runtime() const { return runtime_; }

private:
    engine::Runtime& runtime_;
    engine::Lifetime lifetime_;
};

}  // namespace app
