#pragma once
// Scenes by name, one overlay at a time, and the effects between them.
//
// gotoScene exits the current scene (hide will, hide did, destroy) before the new one enters
// (create, show will, show did); an effect plays between those steps, 500 ms unless told, and
// input is blocked while it runs. An open overlay is closed at once first. showOverlay lays a
// scene over the current one, which hears overlayBegan and, once the overlay is gone, overlayEnded;
// a second overlay replaces the first.
//
// Requests made while the manager is busy inside a handler wait for the running steps to finish;
// a request made while an effect plays cuts the effect short. Either way every scene hears its
// handlers in order, once each, and a scene is freed only on the tick after it was destroyed, so a
// handler may ask for any change, or remove anything, from anywhere.
#include "engine/input/input.h"
#include "engine/scenes/scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Stage;
struct ViewPose;

enum class SceneSlot { Current, Overlay, Previous };

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Stage& stage, Input& input);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A factory builds the scene anew at every entry.
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const;

    void gotoScene(std::string_view name, SceneOptions options = {});
    void showOverlay(std::string_view name, OverlayOptions options = {});
    void hideOverlay(Effect effect = Effect::None, Millis time = kDefaultEffectTime);

    // The name in that slot, or an empty string.
    std::string sceneName(SceneSlot slot) const;
    Scene* current() const;
    Scene* overlay() const;
    // True while an effect plays or a change waits to be made.
    bool busy() const;

    // Forgets a scene's module: its next entry is a first entry again. The live scene, if any,
    // stays until it exits.
    void removeScene(std::string_view name);
    // The same for every scene but the current one and the overlay.
    void removeHidden();
    // Ends the overlay and the current scene at once, with no effect, and frees every scene now:
    // for an owner that goes before the manager and whose scenes hold references to it.
    void closeAll();

private:
    struct Live;
    struct Change;
    struct Request {
        enum class Kind { Goto, ShowOverlay, HideOverlay } kind;
        std::string name;
        Effect effect = Effect::None;
        Millis time{};
        bool modal = false;
        std::any params;
    };

    void request(Request r);
    void pump();
    bool runSteps(Change& c);
    void settle(Change& c);
    std::unique_ptr<Change> plan(Request r);
    void planOverlayClose(Change& c, bool animated);
    void planGoto(Change& c);
    void planShowOverlay(Change& c);

    static bool alive(const std::shared_ptr<Live>& live);
    // Steps, each run once.
    std::shared_ptr<Live> enter(Change& c, bool asOverlay);
    void exit(const std::shared_ptr<Live>& live);
    void animate(Change& c, const std::shared_ptr<Live>& live, const ViewPose& from, const ViewPose& to,
                 Millis time);

    Stage& stage_;
    Input& input_;
    Lifetime lifetime_;
    std::unordered_map<std::string, Factory> factories_;
    std::set<std::string, std::less<>> loaded_;
    std::shared_ptr<Live> current_, overlay_;
    std::string previous_;
    std::deque<Request> pending_;
    std::unique_ptr<Change> change_;
    bool pumping_ = false;
    std::vector<std::shared_ptr<Live>> retired_;  // destroyed, freed on the next tick
};

}  // namespace engine
