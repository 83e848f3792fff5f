#pragma once
// A scene: one screen of the game, built anew on every entry and destroyed after it exits. The
// scene manager calls its handlers in this order: create, show (will, did), hide (will, did),
// destroy; a scene under an overlay hears when the overlay begins and ends. Everything a scene
// owns (its view, timers and listeners started against its lifetime) ends with its destroy.
#include "engine/display/group.h"
#include "engine/time/scheduler.h"

#include <any>
#include <string>
#include <string_view>

namespace engine {

class SceneManager;

// How a scene or overlay comes and goes. The old scene always exits before the new one enters.
enum class Effect {
    None,
    Fade,       // the old one fades out, then the new one fades in
    CrossFade,  // both at once
    SlideLeft,
    SlideRight,
    SlideUp,
    SlideDown,  // the new one pushes the old one out
    FromLeft,
    FromRight,
    FromTop,
    FromBottom,  // the new one slides in over the old one
    ZoomOut,     // the old one shrinks away over the new one
    ZoomIn,      // the new one grows out of the centre over the old one
};

inline constexpr Millis kDefaultEffectTime = 500ms;

struct SceneOptions {
    Effect effect = Effect::None;
    Millis time = kDefaultEffectTime;
    std::any params{};  // handed to the scene's create and show
};

struct OverlayOptions {
    bool isModal = false;  // swallows every touch and tap that the overlay's own objects do not take
    Effect effect = Effect::None;
    Millis time = kDefaultEffectTime;
    std::any params{};
};

enum class Phase { Will, Did };

struct SceneEvent {
    const std::any& params;
    bool firstEntry = false;  // first entry since start-up, or since the scene was removed

    template <class T>
    const T* paramsAs() const {
        return std::any_cast<T>(&params);
    }
};

struct OverlayEvent {
    std::string_view name;  // the overlay's
};

class Scene {
public:
    Scene() = default;
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Exists from before create until destroy; the manager removes it after destroy.
    Group& view() const { return *view_; }
    bool hasView() const { return static_cast<bool>(view_); }
    const std::string& name() const { return name_; }
    bool isOverlay() const { return overlay_; }
    SceneManager& scenes() const { return *manager_; }
    // Ends right after destroy: timers, transitions and listeners started against it end too.
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    virtual void create(const SceneEvent& e) { (void)e; }
    virtual void show(Phase phase, const SceneEvent& e) { (void)phase, (void)e; }
    virtual void hide(Phase phase) { (void)phase; }
    virtual void destroy() {}
    // Only the scene under an overlay hears these.
    virtual void overlayBegan(const OverlayEvent& e) { (void)e; }
    virtual void overlayEnded(const OverlayEvent& e) { (void)e; }

private:
    friend class SceneManager;
    SceneManager* manager_ = nullptr;
    Ref<Group> view_;
    std::string name_;
    bool overlay_ = false;
    Lifetime lifetime_;
};

}  // namespace engine
