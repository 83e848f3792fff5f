/*
 * Opens an SDL window with a renderer and drives a Runtime from SDL's event queue. Each turn of
 * run() passes waiting events to handle(), which makes touches, back keys, suspends and redraw
 * requests of them, then runs the ticks that are due and lets present() draw if anything changed.
 * Event handling leaves its wishes for the loop in mustDraw_ and resumeRequested_. While the
 * runtime is suspended the loop blocks on events and neither ticks nor draws.
 */
#include "engine/desktop/window_host.h"

#include "engine/base/log.h"
#include "engine/runtime/tick_pacer.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>

namespace engine {

bool openWithDesktop(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

// Once SDL_Init has succeeded, a failure undoes the steps before it in reverse order, and SDL's
// error text is copied before the clean-up calls can change it. On success the window and renderer
// pass to the WindowHost, whose destructor shuts SDL down.
Expected<std::unique_ptr<WindowHost>, std::string> WindowHost::open(const WindowOptions& options,
                                                                    Directories directories,
                                                                    SdlResources::MissingReport onMissing) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is finger 0 already
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and a touch is not also a mouse
    // Unless a video driver is asked for by name, SDL falls back to drawing off screen, where no
    // one would see the game: that is no display.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return unexpected(std::string("no display to open the game's window on (DISPLAY is not set)"));
    // With no Wayland display, X is the only way to a window: asking for it alone spares the
    // other drivers' probing, which writes chatter of its own to standard error.
    const char* x11 = SDL_getenv("DISPLAY");
    if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // With DISPLAY set to :0 the message ends "(cannot open the display :0)"; when it is unset
        // the name is left out.
        const std::string where = x11 ? std::string(" ") + x11 : std::string();
        return unexpected("no display to open the game's window on (cannot open the display" + where + ")");
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        return unexpected(std::string("no display to open the game's window on"));
    }
    // High density lets the renderer's output have more pixels than the window has units, so
    // outputSize() and SDL_GetWindowSize() can differ.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        std::string error = std::string("the game's window cannot be opened (") + SDL_GetError() + ")";
        SDL_Quit();
        return unexpected(std::move(error));
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the game is still playable through the software one; the
    // error is only for when both fail.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::string error = std::string("nothing can draw in the game's window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return unexpected(std::move(error));
    }
    return std::unique_ptr<WindowHost>(
        new WindowHost(window, renderer, std::move(directories), std::move(onMissing)));
}

WindowHost::WindowHost(SDL_Window* window, SDL_Renderer* renderer, Directories directories,
                       SdlResources::MissingReport onMissing)
    : window_(window), renderer_(renderer) {
    resources_ =
        std::make_unique<SdlResources>(renderer_, std::move(directories), FontTable(), std::move(onMissing));
    canvas_ = std::make_unique<SdlCanvas>(renderer_, *resources_);
}

// Taken down from the inside out: the canvas uses the resources, their textures belong to the
// renderer and the renderer to the window. The two resets are explicit because members are
// otherwise destroyed after this body, when the renderer, SDL_ttf and SDL are already gone.
WindowHost::~WindowHost() {
    canvas_.reset();
    resources_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

Vec2 WindowHost::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The size is handed over as a function, so it is asked afresh at each call and follows resizing.
DeviceInfo WindowHost::deviceInfo() const {
    return {SDL_GetPlatform(), "device", [this] { return outputSize(); }};
}

void WindowHost::touch(Runtime& runtime, TouchPhase phase, int finger, Vec2 windowPoint) {
    // Window coordinates may be fewer than the output's pixels (a high-density screen): both span
    // the whole stage, so the same stretch serves.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window without area has no point to map to the stage, so the touch is dropped.
    if (w <= 0 || h <= 0) return;
    // The view is built from the window's size because the point is in window units. In a 960 by
    // 640 window with 1920 by 1280 pixels, a click at (480, 320) is the middle; measured against
    // the pixels it would land a quarter of the way in.
    const Vec2 stage = runtime.view({static_cast<float>(w), static_cast<float>(h)}).toStage(windowPoint);
    runtime.touch(phase, finger, stage);
}

// Gives the lowest number from 1 that no finger holds: with 1 and 3 down, the next finger is 2.
// Numbers are reused, and 0 is left to the mouse.
int WindowHost::freeFingerNumber() const {
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [sdlId, number] : fingers_) taken = taken || number == id;
        if (!taken) return id;
    }
}

void WindowHost::suspend(Runtime& runtime) {
    mouseDown_ = false;  // the runtime cancels the touches in progress
    // Motion or release that still arrives for these fingers finds no entry and is ignored, so a
    // cancelled touch cannot go on after the resume.
    fingers_.clear();
    runtime.suspend();
}

void WindowHost::resume(Runtime& runtime) {
    runtime.resume();
    resumeRequested_ = true;  // the pacer starts afresh: no burst of the time spent away
    mustDraw_ = true;
}

// Turns one event into calls on the runtime. It is called both from the polling loop and for the
// event that ends a sleep in run().
bool WindowHost::handle(const SDL_Event& e, Runtime& runtime) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_APP_WILLENTERBACKGROUND: suspend(runtime); break;
        case SDL_APP_DIDENTERFOREGROUND: resume(runtime); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:  // a window manager may only unmap a minimised window
                    minimised_ = true;
                    suspend(runtime);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // SHOWN also comes when the window first appears, so resume() runs only after
                    // a minimise or hide. A window that is minimised and then hidden suspends
                    // twice but resumes once, at the first of these events.
                    if (minimised_) {
                        minimised_ = false;
                        resume(runtime);
                    }
                    mustDraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: mustDraw_ = true; break;
                case SDL_WINDOWEVENT_CLOSE: return false;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes from touches are skipped, since the finger events report
            // them already. The check of mouseDown_ keeps a second press from beginning finger 0
            // again before its release.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                touch(runtime, TouchPhase::Began, 0,
                      {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse counts as a touch only while the left button is held.
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                touch(runtime, TouchPhase::Moved, 0,
                      {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touch(runtime, TouchPhase::Ended, 0,
                      {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window: x = 0.25 in a window 960 wide
            // is 240, the same units as the mouse.
            const Vec2 point{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
            if (e.type == SDL_FINGERDOWN) {
                const int id = freeFingerNumber();
                fingers_[e.tfinger.fingerId] = id;
                touch(runtime, TouchPhase::Began, id, point);
            } else if (const auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                const int id = it->second;
                // The number was copied first because erasing invalidates the iterator. It is then
                // free for the next finger.
                if (e.type == SDL_FINGERUP) fingers_.erase(it);
                touch(runtime, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, id, point);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding the key gives one Down and one Up.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                runtime.key(Key::Back, e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up);
            break;
        default: break;
    }
    return true;
}

// Returns whether a frame was drawn; run() sleeps on false.
bool WindowHost::present(Runtime& runtime) {
    const Vec2 size = outputSize();
    // mustDraw_ covers what comes from the window rather than the game, such as being uncovered,
    // resized or restored.
    if (!mustDraw_ && !runtime.frameChanged(size)) return false;
    mustDraw_ = false;
    canvas_->begin(kBlack);
    runtime.draw(*canvas_);
    canvas_->end();
    SDL_RenderPresent(renderer_);
    // Once a new scene stands alone on screen, the pictures it does not show are let go.
    const std::string scene = runtime.scenes().sceneName(SceneSlot::Current);
    // The name is recorded only when the scene manager is not busy, so during a change the test
    // succeeds again at later frames and the release waits. It comes after drawing because what is
    // let go depends on what the last frame drew.
    if (scene != drawnScene_ && !runtime.scenes().busy()) {
        drawnScene_ = scene;
        resources_->releaseUnused();
    }
    return true;
}

void WindowHost::run(Runtime& runtime) {
    using Clock = TickPacer::Clock;
    TickPacer pacer(Clock::now());
    bool running = true;
    while (running) {
        SDL_Event e;
        // Blocking here costs no processor time, and handle() sees the event that resumes the
        // game.
        if (runtime.suspended()) {
            // Minimised: sleep until the window comes back.
            if (SDL_WaitEvent(&e)) running = handle(e, runtime);
            continue;
        }
        while (running && SDL_PollEvent(&e)) running = handle(e, runtime);
        if (!running) break;
        if (resumeRequested_) {
            resumeRequested_ = false;
            // Restarted before ticksDue() is asked, or the time away would be counted as ticks to
            // catch up.
            pacer.restart(Clock::now());
        }
        const int due = pacer.ticksDue(Clock::now());
        // Both conditions are checked before each tick, as a tick may itself ask for the exit or a
        // suspend, and the rest of the batch must then not run.
        for (int i = 0; i < due && !runtime.exitRequested() && !runtime.suspended(); ++i) runtime.tick();
        if (runtime.exitRequested()) break;
        if (!present(runtime)) {
            // Nothing to draw: sleep until the next tick, or until something happens.
            const auto wait = pacer.sleepFor(Clock::now());
            // The wait takes the event off the queue, so it must be handled here or it would be
            // lost. With no time left the wait is skipped and the next tick runs at once.
            if (wait.count() > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(wait.count())))
                running = handle(e, runtime);
        }
    }
    // Closing the window and an exit asked for by the game both end here.
    runtime.exit();
}

}  // namespace engine
