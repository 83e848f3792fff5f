#pragma once
// A group owns its children and draws them bottom first. Its origin is its position; its anchor
// is ignored. A clip rectangle (in local points) masks what is drawn and what takes touches.
#include "engine/display/display_object.h"

#include <optional>
#include <span>

namespace engine {

class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    // Builds a T(context, args...) on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return insert(std::make_unique<T>(context(), std::forward<Args>(args)...));
    }
    // Takes a child, moving it out of any group it was in; on top, or at `index` from the bottom.
    template <class T>
    T& insert(std::unique_ptr<T> child, std::optional<int> index = {}) {
        T& ref = *child;
        insertOwned(std::unique_ptr<DisplayObject>(std::move(child)), index);
        return ref;
    }
    // Moves an object that already lives in a group into this one (on top or at `index`).
    void adopt(DisplayObject& child, std::optional<int> index = {});

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int i) const { return *children_[static_cast<std::size_t>(i)]; }
    int indexOf(const DisplayObject& child) const;  // -1 when not a child
    void removeAll();

    void setClip(std::optional<Rect> localRect) { clip_ = localRect; }
    const std::optional<Rect>& clip() const { return clip_; }

    Vec2 size() const override;
    Rect localBounds() const override;  // union of the children's bounds
    bool hitTest(Vec2 localPoint) const override;
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

protected:
    void endLifetime() override;

private:
    friend class DisplayObject;
    void insertOwned(std::unique_ptr<DisplayObject> child, std::optional<int> index);
    std::unique_ptr<DisplayObject> detach(DisplayObject& child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rect> clip_;
};

}  // namespace engine
