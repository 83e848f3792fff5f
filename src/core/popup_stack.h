#pragma once
// The open popups, bottom first. Each entry carries its popup's name, its group and its own back
// action; an entry lives exactly as long as its popup, so closing a popup, or removing it with
// whatever holds it, takes its entry away wherever it lies, and the back key never reaches a
// popup that is gone. Popups live in a layer above every scene and overlay and outlive scene
// changes.
#include "engine/base/lifetime.h"
#include "engine/display/group.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The name of the entry an overlay scene leaves on the stack while it is open.
inline constexpr std::string_view overlayMarker = "overlayScene";

class PopupStack {
public:
    // `layer` is where popups are built: a group of the stage above the scenes and overlays.
    explicit PopupStack(engine::Group& layer);
    PopupStack(const PopupStack&) = delete;
    PopupStack& operator=(const PopupStack&) = delete;

    engine::Group& layer() const { return *layer_; }

    // A builder's last step. `back` is what the back key does while this popup is on top; without
    // one, the back key closes it.
    void push(std::string name, engine::Group& popup, std::function<void()> back = {});
    // While an overlay scene is open: its back action, alive until `overlay` ends or the marker
    // is popped.
    void pushOverlayMarker(std::function<void()> back, const engine::Lifetime& overlay);
    void popOverlayMarker();

    // Removes this popup's entry, wherever it lies, and the popup.
    void close(engine::Group& popup);
    // Removes this popup's entry only; the popup stays (to fade out, say).
    void forget(const engine::Group& popup);

    // The back key: runs the top entry's back action and says true, or false with nothing open.
    bool back();

    // Bottom first; entries of popups that are gone are dropped on the way.
    std::vector<std::string> names() const;
    std::optional<std::string> top() const;
    bool empty() const { return names().empty(); }
    std::size_t size() const { return names().size(); }
    // The popup of the newest entry of that name, if it is open.
    engine::Ref<engine::Group> find(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        engine::Ref<engine::Group> popup;  // empty for the overlay marker
        std::weak_ptr<const void> life;    // the popup's, or the overlay's
        std::function<void()> back;
        bool alive() const { return !life.expired(); }
    };
    void prune() const;

    engine::Ref<engine::Group> layer_;
    mutable std::vector<Entry> entries_;
};

}  // namespace gw
