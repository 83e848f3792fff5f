#pragma once
// A group owns its children and draws them bottom first. Its origin is its position; its anchor
// is ignored. A clip rectangle (in local points) masks what is drawn and what takes touches.
#include "engine/display/display_object.h"

#include <optional>
#include <vector>

namespace engine {

class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    ~Group() override;

    // Builds a T(context, args...) on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return insert(std::make_unique<T>(context(), std::forward<Args>(args)...));
    }
    // Takes a new child; on top, or at `index` from the bottom (0 is the bottom).
    template <class T>
    T& insert(std::unique_ptr<T> child, std::optional<int> index = {}) {
        T& ref = *child;
        insertOwned(std::unique_ptr<DisplayObject>(std::move(child)), index);
        return ref;
    }
    // Moves an object that already lives in a group into this one (on top or at `index`),
    // keeping its position values. Refused for removed objects and for this group's ancestors.
    bool adopt(DisplayObject& child, std::optional<int> index = {});

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int i) const { return *children_[static_cast<std::size_t>(i)]; }
    int indexOf(const DisplayObject& child) const;         // -1 when not a child
    bool contains(const DisplayObject& descendant) const;  // at any depth
    void removeAll();

    void setClip(std::optional<Rect> localRect) { clip_ = localRect; }
    // Masks the group with a mask picture (white shows, black hides) centred on `centre` and
    // scaled by `scale`, in local points: its light part becomes the clip rectangle. False, and
    // the group left unclipped, when the picture cannot be read.
    bool setMask(std::string_view picture, Vec2 scale = {1, 1}, Vec2 centre = {});
    const std::optional<Rect>& clip() const { return clip_; }
    // A flattened group that is drawn partly transparent fades as one piece: where its children
    // overlap, the lower ones do not show through the upper ones.
    void setFlattened(bool flattened) { flattened_ = flattened; }

    Vec2 size() const override;
    void setSize(Vec2) override {}                 // a group's size follows its children
    Rect localBounds() const override;             // union of the children's bounds
    bool hitTest(Vec2 localPoint) const override;  // over a child that takes input

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;
    void endLifetime() override;

private:
    friend class DisplayObject;
    void insertOwned(std::unique_ptr<DisplayObject> child, std::optional<int> index);
    std::unique_ptr<DisplayObject> detach(DisplayObject& child);
    void move(DisplayObject& child, std::size_t to);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rect> clip_;
    bool flattened_ = false;
};

// Every object under a stage point, front to back: children before their group, the topmost
// child first. Hidden objects, transparent ones that do not opt in, and whatever lies outside a
// clipping group's rectangle are passed over, with everything inside them.
std::vector<DisplayObject*> objectsAt(const DisplayObject& root, Vec2 stagePoint);

}  // namespace engine
