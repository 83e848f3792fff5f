/*
 * Exercises the display tree: adding, removing, moving and reordering children, converting
 * coordinates and listing what lies under a point. Removal takes effect at once, ending the
 * lifetimes and Refs of the object and its descendants, while the memory waits in the context's
 * graveyard until the tick ends. The parameterised tests lean on that rule: they remove an object,
 * its parent or the whole tree from inside a timer, a transition, an event or a touch, then tick
 * and expect it gone.
 */
#include "engine/base/events.h"
#include "engine/display/group.h"
#include "engine/display/input_events.h"
#include "engine/display/shapes.h"
#include "support/display_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::DisplayObject;
using engine::Group;
using engine::Rect;
using engine::Rectangle;
using engine::Ref;
using engine::Vec2;

struct TreeTest : ::testing::Test, engine::testing::DisplayFixture {};

TEST_F(TreeTest, RemovalIsImmediateAndFreesAtTheEndOfTheTick) {
    Group& level = root->add<Group>();
    Rectangle& box = level.add<Rectangle>(10.f, 10.f);
    Rectangle& other = level.add<Rectangle>(10.f, 10.f);
    // Refs notice a removal by themselves; the plain references stay usable only until the tick
    // frees the objects.
    Ref<Rectangle> boxRef = box, otherRef = other;
    Ref<DisplayObject> levelRef = level;

    box.removeSelf();
    EXPECT_FALSE(boxRef);
    EXPECT_EQ(level.numChildren(), 1);
    EXPECT_EQ(context.graveyard.size(), 1u);
    box.removeSelf();  // a second removal is harmless

    level.removeSelf();  // ends the descendants' lifetimes too
    EXPECT_FALSE(levelRef);
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(other.removed());
    tick();
    EXPECT_TRUE(context.graveyard.empty());
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(TreeTest, InsertingAChildThatHasAParentMovesIt) {
    Group& a = root->add<Group>();
    Group& b = root->add<Group>();
    Rectangle& r = a.add<Rectangle>(4.f, 4.f);
    Rectangle& s = b.add<Rectangle>(4.f, 4.f);
    r.setPosition({3, 5});
    // Index 0 puts r ahead of s, which moves up to 1; r keeps the position it had in its old
    // parent.
    ASSERT_TRUE(b.adopt(r, 0));
    EXPECT_EQ(a.numChildren(), 0);
    EXPECT_EQ(b.indexOf(r), 0);
    EXPECT_EQ(b.indexOf(s), 1);
    EXPECT_EQ(r.parent(), &b);
    EXPECT_EQ(r.position(), (Vec2{3, 5}));

    // Adopting itself or an ancestor would close a loop in the tree, so both are refused.
    EXPECT_FALSE(b.adopt(*root));  // an ancestor
    EXPECT_FALSE(b.adopt(b));
    s.removeSelf();
    EXPECT_FALSE(a.adopt(s));  // removed
}

TEST_F(TreeTest, ToFrontAndToBackReorderSiblings) {
    auto& a = root->add<Rectangle>(1.f, 1.f);
    auto& b = root->add<Rectangle>(1.f, 1.f);
    auto& c = root->add<Rectangle>(1.f, 1.f);
    // The order goes a b c, then b c a, then c b a; the last index is the front.
    a.toFront();
    EXPECT_EQ(root->indexOf(a), 2);
    c.toBack();
    EXPECT_EQ(root->indexOf(c), 0);
    EXPECT_EQ(root->indexOf(b), 1);
}

TEST_F(TreeTest, BoundsAndConversionFollowAnchorScaleAndRotation) {
    Group& world = root->add<Group>();
    world.setPosition({240, 160});
    world.setScale(0.5f);
    Rectangle& r = world.add<Rectangle>(40.f, 20.f);
    r.setPosition({100, 0});
    r.setAnchor({0, 0});
    // The group's scale halves the offset and the size: 240 + 100 x 0.5 = 290, and 40 by 20
    // becomes 20 by 10.
    EXPECT_EQ(r.contentBounds(), (Rect{290, 160, 20, 10}));
    EXPECT_EQ(r.localToContent({40, 20}), (Vec2{310, 170}));
    const Vec2 back = r.contentToLocal({310, 170});
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);
    // A group's bounds are its children's, in its own points.
    EXPECT_EQ(world.localBounds(), (Rect{100, 0, 40, 20}));
    r.setRotation(90);  // about its top-left corner, clockwise
    const Rect turned = r.contentBounds();
    // The quarter turn about 290,160 swings the 10-point height to the left, so x is 290 - 10 =
    // 280 and the sides swap.
    EXPECT_NEAR(turned.x, 280, 1e-3);
    EXPECT_NEAR(turned.width, 10, 1e-3);
    EXPECT_NEAR(turned.height, 20, 1e-3);
}

TEST_F(TreeTest, ObjectsAtListsFrontToBackAndSkipsWhatTakesNoInput) {
    Group& back = root->add<Group>();
    Rectangle& under = back.add<Rectangle>(100.f, 100.f);
    Group& front = root->add<Group>();
    Rectangle& hidden = front.add<Rectangle>(100.f, 100.f);
    Rectangle& clear = front.add<Rectangle>(100.f, 100.f);
    Rectangle& clearButOptedIn = front.add<Rectangle>(100.f, 100.f);
    Rectangle& faint = front.add<Rectangle>(100.f, 100.f);
    hidden.setVisible(false);
    clear.setAlpha(0);
    clearButOptedIn.setAlpha(0);
    clearButOptedIn.setHitTestableWhenTransparent(true);
    faint.setAlpha(0.01f);

    // Squares centred on the origin reach 50 each way, so 10,10 is in all of them and 80,80 in
    // none. Later siblings come first, and a group follows its own children.
    std::vector<DisplayObject*> expected{&faint, &clearButOptedIn, &front, &under, &back, root.get()};
    EXPECT_EQ(engine::objectsAt(*root, {10, 10}), expected);
    EXPECT_TRUE(engine::objectsAt(*root, {80, 80}).empty());

    // A clipping group hides its children's input outside its rectangle, inside it too.
    front.setClip(Rect{-10, -10, 15, 15});
    expected = {&faint, &clearButOptedIn, &front, &under, &back, root.get()};
    EXPECT_EQ(engine::objectsAt(*root, {0, 0}), expected);
    // 20,20 is past the clip's far edge at -10 + 15 = 5, so the group drops out together with its
    // children.
    expected = {&under, &back, root.get()};
    EXPECT_EQ(engine::objectsAt(*root, {20, 20}), expected);
    front.setVisible(false);
    expected = {&under, &back, root.get()};
    EXPECT_EQ(engine::objectsAt(*root, {0, 0}), expected);

    EXPECT_FALSE(faint.isShown());  // its group is hidden
    EXPECT_TRUE(under.isShown());
    back.setAlpha(0);
    EXPECT_FALSE(under.isShown());
}

// Handlers that remove their own object, its parent or the whole tree, from each kind of callback.
// Run under the sanitizer build: nothing here may touch freed memory.
enum class Victim { Self, Parent, Tree };

// The name becomes the test's suffix, so it must be unique and free of spaces and punctuation.
struct RemovalCase {
    Victim victim;
    const char* name;
};

// Nests self and sibling in holder, and holder in scene, so that the victims take different shares
// of the tree with them: sibling survives only the removal of self.
struct RemovalInCallbacks : ::testing::TestWithParam<RemovalCase>, engine::testing::DisplayFixture {
    Group* scene = nullptr;
    Group* holder = nullptr;
    Rectangle* self = nullptr;
    Rectangle* sibling = nullptr;
    void SetUp() override {
        scene = &root->add<Group>();
        holder = &scene->add<Group>();
        self = &holder->add<Rectangle>(8.f, 8.f);
        sibling = &holder->add<Rectangle>(8.f, 8.f);
    }
    void removeVictim() {
        switch (GetParam().victim) {
            case Victim::Self: self->removeSelf(); break;
            case Victim::Parent: holder->removeSelf(); break;
            case Victim::Tree: root->removeAll(); break;
        }
        // Still safe to read the object it ran for until the end of the tick.
        EXPECT_TRUE(self->removed());
        // Writes as well as reads, so that a sanitizer build reports the object if it was freed
        // too early.
        self->setPosition({1, 1});
    }
    void expectGone() {
        // Taken before the tick, because self, and sibling if it went too, point at freed memory
        // after it. For a timer or a transition the removal itself happens in this tick.
        Ref<Rectangle> ref = *self, siblingRef = *sibling;
        tick();
        EXPECT_FALSE(ref);
        EXPECT_TRUE(context.graveyard.empty());
        EXPECT_EQ(static_cast<bool>(siblingRef), GetParam().victim == Victim::Self);
    }
};

TEST_P(RemovalInCallbacks, FromATimer) {
    int later = 0;
    // 10 ms is less than one tick, so both timers fall due in the first one.
    self->after(10ms, [&] { removeVictim(); });
    self->after(10ms, [&] { ++later; });  // same tick, after the removal: never runs
    expectGone();
    ticks(3);
    EXPECT_EQ(later, 0);
}

TEST_P(RemovalInCallbacks, FromATransitionsCompletion) {
    bool siblingDone = false;
    self->transition({.x = 20.f, .time = 100ms}).then([&] { removeVictim(); });
    sibling->transition({.x = 20.f, .time = 100ms}).then([&] { siblingDone = true; });
    // Five of the six ticks; the sixth, in expectGone, brings both transitions to their end, and
    // removing the parent or the tree must silence the sibling's completion even then.
    ticks(5);
    expectGone();
    tick();
    EXPECT_EQ(siblingDone, GetParam().victim == Victim::Self);
}

TEST_P(RemovalInCallbacks, FromAnEventDispatch) {
    struct Hit {};
    engine::EventBus bus;
    int heardAfter = 0;
    bus.listen<Hit>([&](const Hit&) { removeVictim(); }, self->lifetime());
    bus.listen<Hit>([&](const Hit&) { ++heardAfter; }, sibling->lifetime());
    bus.send(Hit{});
    // The bus calls its listeners before send returns, so the count can be read here without a
    // tick.
    EXPECT_EQ(heardAfter, GetParam().victim == Victim::Self ? 1 : 0);
    expectGone();
}

TEST_P(RemovalInCallbacks, FromATouchHandler) {
    self->onTouch = [&](engine::TouchEvent&) {
        removeVictim();
        return true;
    };
    engine::TouchEvent e;
    // The list holds raw pointers gathered before any handler ran. They stay readable through the
    // loop because removal frees nothing until the tick. The sibling, in front and without a
    // handler, is asked first.
    for (DisplayObject* o : engine::objectsAt(*root, self->localToContent({0, 0}))) {
        if (o->removed()) continue;  // as the input layer does: removed ones hear no more
        if (o->touch(e)) break;
    }
    expectGone();
}

// Each of the four tests runs once per victim, twelve runs in all.
INSTANTIATE_TEST_SUITE_P(Victims, RemovalInCallbacks,
                         ::testing::Values(RemovalCase{Victim::Self, "Self"},
                                           RemovalCase{Victim::Parent, "Parent"},
                                           RemovalCase{Victim::Tree, "Tree"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
