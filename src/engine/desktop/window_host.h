#pragma once
// The game in a desktop window. The window opens at 960 by 640 and can be resized; the stage is
// stretched over it, with one mapping for drawing and for input. The mouse is finger 0 and real
// touches are fingers from 1; Escape is the back key. Minimising suspends the game and it sleeps
// until restored; closing the window suspends it, then exits. Ticks run 60 times a second
// whatever the display's rate, and a frame in which nothing changed is not drawn.
#include "engine/base/expected.h"
#include "engine/desktop/sdl_canvas.h"
#include "engine/desktop/sdl_resources.h"
#include "engine/runtime/runtime.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Gravewick";
    int width = 960, height = 640;
    bool fullscreen = false;
};

// Hands an address to the desktop's browser or mail program; false when that failed.
bool openWithDesktop(const std::string& address);

class WindowHost {
public:
    // Opens the window and its renderer; the error is one line (no display, no renderer).
    static Expected<std::unique_ptr<WindowHost>, std::string> open(
        const WindowOptions& options, Directories directories, SdlResources::MissingReport onMissing = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    SdlResources& resources() { return *resources_; }
    // The platform's name and the window's size in pixels, for the game's device queries. The
    // host must outlive the run it describes.
    DeviceInfo deviceInfo() const;
    // Runs the game until it exits or the window is closed.
    void run(Runtime& runtime);

private:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer, Directories directories,
               SdlResources::MissingReport onMissing);
    // False once the game is to end.
    bool handle(const SDL_Event& e, Runtime& runtime);
    void touch(Runtime& runtime, TouchPhase phase, int finger, Vec2 windowPoint);
    int freeFingerNumber() const;
    void suspend(Runtime& runtime);
    void resume(Runtime& runtime);
    bool present(Runtime& runtime);
    Vec2 outputSize() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlResources> resources_;
    std::unique_ptr<SdlCanvas> canvas_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // real touches, numbered from 1
    bool minimised_ = false;
    bool mustDraw_ = true;
    std::string drawnScene_;  // the scene on screen when pictures were last let go
    bool resumeRequested_ = false;
};

}  // namespace engine
