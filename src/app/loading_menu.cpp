/*
 * Fills the loading view and then moves on to the menu scene by a timer. create asks for the
 * bitmap fonts on the first entry and hands the view to drawTipCard, a free function, so that
 * another scene can draw the same card into its own group. show starts the wait only in the Did
 * phase, so the time the scene takes to come in is not taken off the 700 ms.
 */
#include "app/loading_menu.h"

#include "core/constants.h"
#include "core/game.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;

namespace {
constexpr Millis showTime = 700ms;
constexpr const char* titleFont = "PatuaTitle";

Image& picture(Group& view, const char* path, Vec2 size, Vec2 centre) {
    auto& image = view.add<Image>(path, size);
    image.setPosition(centre);
    return image;
}

Text& line(Group& view, std::string_view text, float size, Color colour, Vec2 centre) {
    auto& label =
        view.add<Text>(std::string(text), TextStyle{std::string(fontName), size, TextAlign::Center});
    label.setPosition(centre);
    label.setFillColor(colour);
    return label;
}
}  // namespace

// Built on the first call and kept for the run, so callers may hold on to the reference. Each
// string is one drawn line, and the views point at string literals.
const std::array<Tip, 16>& loadingTips() {
    static const std::array<Tip, 16> tips{{
        {"Use Minimum Saws, To Get 3 Stars."},
        {"Aim In Accurate Direction To Kill Zombies."},
        {"Use Objects To Create Chain Reaction."},
        {"Complete Goals To Earn Free Rewards."},
        {"Use Objects To Create Chain Reaction."},
        {"Use Power Saws To Beat Levels."},
        {"When Stuck Use Match Power To Beat Level."},
        {"Earn Extra Score For Unused Saw."},
        {"Keep Replaying Level To Get 3 Stars."},
        {"Find The Trick To Every Level", "To Get 3 Stars."},
        {"We Love Reviews, Please Rate Us!"},
        {"Be Sure To Checkout Other Games", "From Tarnwick."},
        {"Plan Each Level Before", "Firing To Save Energy."},
        {"Enjoying The Game?", "Support Us By Reviewing!"},
        {"Use Power Saws To Beat Levels."},
        {"Enjoying The Game?", "Support Us By Reviewing!"},
    }};
    return tips;
}

void LoadingMenu::create(const SceneEvent& e) {
    if (e.firstEntry) {
        // Every screen draws with these; asking once keeps them for the run.
        for (const char* font : {"tuunel", titleFont, "patuabtnfont"})
            game_.runtime.resources().bitmapFont(font);
    }
    drawTipCard(game_, view());
}

void drawTipCard(Game& game, Group& v) {
    picture(v, "image/loading/back.png", {480, 320}, {240, 160});
    picture(v, "image/loading/tip_model.png", {213, 111}, {170, 80});
    picture(v, "image/loading/tip_back.png", {420, 122}, {240, 240});
    picture(v, "image/quit/title.png", {170, 35}, {240, 190});
    auto& title = v.add<BitmapText>(titleFont, "Tip", TextAlign::Center);
    title.setScale(0.4f);
    title.setPosition({230, 183});

    // Draws 1 to 16 and subtracts one to index the array: a 10 picks index 9, the two-line "Find
    // The Trick To Every Level". The bounds must change together with the array's size.
    const Tip& tip = loadingTips()[static_cast<std::size_t>(game.runtime.decoration().uniformInt(1, 16) - 1)];
    // A one-line tip sits at y 231; the second line of a longer one goes to 251.
    float y = 231;
    for (std::string_view text : tip) {
        line(v, text, 15, Color::rgb255(53, 53, 53), {240, y});
        y += 20;
    }
    line(v, "Loading...", 17, Color::rgb255(91, 55, 8), {240, 150});
}

void LoadingMenu::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    // The callback uses this, so the scene's lifetime is handed over with it.
    game_.runtime.scheduler().after(
        showTime, [this] { scenes().gotoScene("menu", {.effect = Effect::CrossFade}); }, lifetime());
}

}  // namespace gw
