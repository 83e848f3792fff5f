/*
 * Draws the three overlays and ties their radio buttons to the choice classes, which hold the
 * rules. On creation a scene reads its starting values into its choice_ member, builds its radio
 * sets and lights the current values. A press goes from the touched ring through RadioSet to a
 * setter of choice_, and the document stays as it was. The close button then writes choice_ back
 * and fades the overlay out.
 */
#include "editor/overlays.h"

#include "core/constants.h"
#include "core/game.h"
#include "editor/editor.h"
#include "editor/overlay_rules.h"
#include "editor/scene_kit.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace gw {

using namespace engine;

namespace {

using editor_kit::kScreen;
constexpr float kRadius = 6;
constexpr Color kInk = kWhite;
constexpr Color kChosen = Color::rgb255(250, 200, 40);

Text& caption(Group& parent, std::string words, Vec2 at, float size, TextAlign align = TextAlign::Center) {
    auto& text = parent.add<Text>(std::move(words), TextStyle{"fonts/Roboto-Medium", size, align});
    text.setFillColor(kInk);
    if (align == TextAlign::Right) text.setAnchor({1, 0.5f});
    if (align == TextAlign::Left) text.setAnchor({0, 0.5f});
    text.setPosition(at);
    return text;
}

// One toggle group of radio buttons: exactly one is chosen, and a press on another chooses it.
class RadioSet {
public:
    using OnPress = std::function<void(int value)>;
    // The callback runs on a press alone, so lighting the starting value through choose() does not
    // feed back into the choice.
    RadioSet(Group& parent, OnPress onPress) : parent_(parent), onPress_(std::move(onPress)) {}

    // A button standing for `value`, with its caption (if any) to its left.
    void add(int value, Vec2 at, std::string words = {}) {
        auto& button = parent_.add<Group>();
        button.setPosition(at);
        auto& ring = button.add<Circle>(kRadius);
        ring.setFillColor(Color::rgb255(40, 40, 40));
        ring.setStrokeColor(kInk);
        ring.setStrokeWidth(1.5f);
        auto& dot = button.add<Circle>(kRadius - 2.5f);
        dot.setFillColor(kChosen);
        dot.setVisible(false);
        if (!words.empty()) caption(button, std::move(words), {-kRadius - 3, 0}, 10, TextAlign::Right);
        // The handler keeps a pointer to this set, so a RadioSet must stay at one address for as
        // long as its buttons can be touched. The choice is made when the touch ends, but every
        // phase is claimed.
        ring.onTouch = [this, value](TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) press(value);
            return true;
        };
        buttons_.push_back({value, Ref<Circle>(dot)});
    }
    void choose(std::optional<int> value) {
        // An empty value, or one that no button stands for, leaves the whole set dark. A level
        // without a theme is shown this way.
        for (auto& [v, dot] : buttons_) dot->setVisible(value && v == *value);
    }

private:
    void press(int value) {
        // The dot moves before the callback runs and does not wait for its verdict, so the buttons
        // added to a set should stand only for values its setter accepts.
        choose(value);
        onPress_(value);
    }
    Group& parent_;
    OnPress onPress_;
    std::vector<std::pair<int, Ref<Circle>>> buttons_;
};

// What the three overlays share: the dimmed stage, the cancel button, the fade at the close.
class EditorOverlay : public Scene {
public:
    explicit EditorOverlay(Editor& editor) : editor_(editor) {}

protected:
    void dim() {
        auto& shade = view().add<Rectangle>(kScreen.x, kScreen.y);
        shade.setFillColor(Color::rgb255(0, 0, 0, 178));
        shade.setPosition(kScreen * 0.5f);
    }
    // Despite the picture's name this button commits: onClose writes the choice to the document
    // before the overlay is hidden. The scenes here offer no button that leaves without writing.
    void cancelButton(Vec2 at, std::function<void()> onClose) {
        auto& cancel = view().add<Image>("image/cancel.png", Vec2{23, 23});
        cancel.setPosition(at);
        cancel.onTouch = [this, onClose = std::move(onClose)](TouchEvent& e) {
            // The button can still be touched during the 300 ms fade. The flag is set before
            // onClose runs, so a second release neither writes again nor asks for a second hide.
            if (e.phase != TouchPhase::Ended || closing_) return true;
            closing_ = true;
            onClose();
            scenes().hideOverlay(Effect::Fade, 300ms);
            return true;
        };
    }
    // The returned reference stays good while later sets are added, so a caller can go on filling
    // one set after asking for another.
    RadioSet& radios(RadioSet::OnPress onPress) {
        sets_.push_back(std::make_unique<RadioSet>(view(), std::move(onPress)));
        return *sets_.back();
    }
    // The piece the overlay was opened on, when it is still there and holds an R.
    template <class R>
    R* pieceRecord(const SceneEvent& e) {
        // The result is null when no index was passed, when the index is past the last piece, or
        // when that piece holds another record type. The callers then show default values and
        // write nothing at the close.
        const std::size_t* index = e.paramsAs<std::size_t>();
        auto& pieces = editor_.document.pieces;
        if (!index || *index >= pieces.size()) return nullptr;
        return std::get_if<R>(&pieces[*index].record);
    }

    Editor& editor_;
    // Held by pointer because the touch handlers keep the address of their set: growth of the
    // vector moves the pointers and leaves the sets in place.
    std::vector<std::unique_ptr<RadioSet>> sets_;
    bool closing_ = false;
};

// A row of radio buttons captioned by their values, from `first` to `last`.
void numberRow(RadioSet& set, int first, int last, Vec2 at, float step) {
    for (int v = first; v <= last; ++v)
        set.add(v, at + Vec2{step * static_cast<float>(v - first), 0}, std::to_string(v));
}

// Takes the saw total, order and minimum from the level file on disk, and only the theme from the
// document. The close writes all four to the document's settings, even when no button was pressed,
// so the file's saw values then replace the ones held there.
class ShotsOverlay final : public EditorOverlay {
public:
    using EditorOverlay::EditorOverlay;

protected:
    void create(const SceneEvent&) override {
        dim();
        nlohmann::json file = nlohmann::json::object();
        const auto path = editor_.game.runtime.directories().documents / editor_.fileName();
        if (auto text = readFile(path)) {
            // With the last argument false, malformed text gives a discarded value in place of an
            // exception. That value is not an object, so the empty object stays and
            // ShotsChoice::open falls back to its defaults, as it does when the file cannot be
            // read.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) file = std::move(parsed);
        }
        choice_ = ShotsChoice::open(file, editor_.document.settings);

        caption(view(), "Total", {62, 34}, 12, TextAlign::Right);
        auto& total = radios([this](int v) { choice_.chooseTotal(v); });
        numberRow(total, 0, ShotsChoice::kMostTotal, {110, 34}, 42);
        total.choose(choice_.total());

        const char* kinds[] = {"Normal", "Exploding", "Hammer", "Tap Down"};
        for (int k = 0; k < ShotsChoice::kKinds; ++k)
            caption(view(), kinds[k], {150 + 80.f * static_cast<float>(k), 62}, 11);
        // Each row is a radio set of its own, and its callback captures the row number by value
        // because it runs long after this loop has ended. Row 1 stands at y 83 and row 7 at y 209.
        for (int row = 1; row <= ShotsChoice::kRows; ++row) {
            const float y = 62 + 21.f * static_cast<float>(row);
            caption(view(), std::to_string(row), {96, y}, 11);
            auto& set = radios([this, row](int kind) { choice_.chooseKind(row, kind); });
            for (int k = 1; k <= ShotsChoice::kKinds; ++k)
                set.add(k, {150 + 80.f * static_cast<float>(k - 1), y});
            set.choose(choice_.rowKind(row));
        }

        caption(view(), "Theme", {62, 238}, 12, TextAlign::Right);
        auto& theme = radios([this](int v) { choice_.chooseTheme(v); });
        numberRow(theme, 1, ShotsChoice::kThemes, {110, 238}, 42);
        theme.choose(choice_.theme());

        caption(view(), "Minimum", {62, 268}, 12, TextAlign::Right);
        auto& minimum = radios([this](int v) { choice_.chooseMinimum(v); });
        numberRow(minimum, 1, ShotsChoice::kMostMinimum, {110, 268}, 42);
        minimum.choose(choice_.minimum());

        cancelButton({455, 298}, [this] { choice_.close(editor_.document.settings); });
    }

private:
    ShotsChoice choice_;
};

// Edits the bonus of the zombie whose index came with the event. Without such a zombie it still
// opens on the defaults, fire and a count of 1, and its close changes nothing.
class FortuneOverlay final : public EditorOverlay {
public:
    using EditorOverlay::EditorOverlay;

protected:
    void create(const SceneEvent& e) override {
        dim();
        // This points into the document's pieces and is used again at the close, so no piece may
        // be added or removed while the overlay is open.
        ZombieRecord* zombie = pieceRecord<ZombieRecord>(e);
        if (zombie) choice_ = FortuneChoice(*zombie);
        const char* names[] = {"Explod", "Hammer", "Tap Down"};
        // The buttons stand for positions in kKinds, not for SawKind values. The captions, kKinds
        // and this loop must therefore keep the same order and length.
        auto& kind = radios([this](int i) { choice_.chooseKind(FortuneChoice::kKinds[i]); });
        for (int i = 0; i < 3; ++i) {
            const float x = 150 + 90.f * static_cast<float>(i);
            caption(view(), names[i], {x, 110}, 14);
            kind.add(i, {x, 135});
            if (FortuneChoice::kKinds[i] == choice_.kind()) kind.choose(i);
        }
        caption(view(), "Count", {150, 190}, 16, TextAlign::Right);
        auto& count = radios([this](int v) { choice_.chooseCount(v); });
        numberRow(count, 1, FortuneChoice::kMostCount, {200, 190}, 45);
        count.choose(choice_.count());
        cancelButton({455, 298}, [this, zombie] {
            if (zombie) choice_.close(*zombie);
        });
    }

private:
    // FortuneChoice has no default constructor, so a blank record fills the member until create()
    // replaces it. It is a member because the button callbacks use it after create() has returned.
    FortuneChoice choice_{ZombieRecord{}};
};

// Shows the queue as a grid, one column for each place and one row for each rider code. As with
// the fortune zombie, the path is held by pointer into the pieces until the close.
class RidersOverlay final : public EditorOverlay {
public:
    using EditorOverlay::EditorOverlay;

protected:
    void create(const SceneEvent& e) override {
        dim();
        PathRecord* path = pieceRecord<PathRecord>(e);
        if (path) choice_ = RidersChoice(*path);
        // The steps are tight so that the grid fits: place 20 stands at x 112 + 18 * 19 = 454, and
        // code 9 at y 58 + 27 * 8 = 274.
        constexpr float kLeft = 112, kStep = 18, kTop = 58, kRow = 27;
        for (int place = 1; place <= RidersChoice::kPlaces; ++place)
            caption(view(), std::to_string(place), {kLeft + kStep * static_cast<float>(place - 1), 36}, 9);
        for (int code = 1; code <= RidersChoice::kNone; ++code)
            caption(view(), std::string(RidersChoice::kRows[code - 1]),
                    {kLeft - 14, kTop + kRow * static_cast<float>(code - 1)}, 16, TextAlign::Right);
        // A column is one radio set, so a place holds one code at most. Once a code is pressed no
        // button empties the place again; "None" is itself a code and is written to the queue.
        for (int place = 1; place <= RidersChoice::kPlaces; ++place) {
            auto& column = radios([this, place](int code) { choice_.choose(place, code); });
            for (int code = 1; code <= RidersChoice::kNone; ++code)
                column.add(code, {kLeft + kStep * static_cast<float>(place - 1),
                                  kTop + kRow * static_cast<float>(code - 1)});
            if (choice_.code(place) != 0) column.choose(choice_.code(place));
        }
        cancelButton({462, 16}, [this, path] {
            if (path) choice_.close(*path);
        });
    }

private:
    RidersChoice choice_{PathRecord{}};
};

}  // namespace

// Each factory makes a new scene, so choices and the closing flag start afresh. The factories and
// scenes hold the editor by reference, so it must outlive them.
void registerEditorOverlays(SceneManager& scenes, Editor& editor) {
    scenes.add(std::string(kShotsOverlay), [&editor] { return std::make_unique<ShotsOverlay>(editor); });
    scenes.add(std::string(kFortuneOverlay), [&editor] { return std::make_unique<FortuneOverlay>(editor); });
    scenes.add(std::string(kRidersOverlay), [&editor] { return std::make_unique<RidersOverlay>(editor); });
}

}  // namespace gw
