/*
 * Builds the settings overlay in one pass over a black, input-swallowing back, and applies changes
 * as they are made instead of on closing. The slider and the switches write to the stored game
 * data, while the statistics are computed once from the level records when the overlay is created.
 * The links open their screens after a short delay, and the close button updates the app flags
 * before it hides the overlay. Delayed work is tied to the lifetime of the scene, so it does not
 * outlast the objects it uses.
 */
#include "menus/settings.h"

#include "core/ad_choice_screens.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/sound_button.h"
#include "engine/base/format.h"
#include "engine/display/bitmap_text.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/slider.h"
#include "menus/menus.h"
#include "menus/pieces.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <tuple>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color ink = Color::rgb255(84, 44, 14);
constexpr Millis linkDelay = 200ms;
// What retryTouch1 reads once the settings opened from the pause screen closed by their button.
constexpr int settingsClosedFromPause = 4;

// Sets the menu and gameplay channels together, so the volume also holds for the music that is not
// playing at the moment.
void setMusicVolume(Game& game, double volume) {
    auto& audio = game.audio;
    audio.setVolume(menuMusicChannel, static_cast<float>(volume));
    audio.setVolume(gameplayMusicChannel, static_cast<float>(volume));
}

}  // namespace

// A record counts once it has at least one try. One with 2 tries, no stars and 40 seconds adds to
// the time and the tries but not to the levels played, which need a star.
PlayStats playStats(const std::vector<LevelRecord>& levels) {
    PlayStats out;
    for (const LevelRecord& r : levels) {
        if (r.totalRetry <= 0) continue;
        if (r.totalStar > 0) ++out.levelsPlayed;
        if (r.levelTime > 0) out.timePlayed += std::chrono::seconds(r.levelTime);
        out.starsCollected += r.totalStar;
        out.totalRetry += r.totalRetry;
    }
    return out;
}

// 3725 seconds give "01:02:05". Two digits are a minimum width, so 360000 seconds give
// "100:00:00". The time is expected not to be negative.
std::string playTimeText(std::chrono::seconds t) {
    const auto s = t.count();
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

Setting::Setting(Menus& menus) : menus_(menus), game_(menus.game) {}

void Setting::create(const SceneEvent&) {
    // Every scene but the one under the overlay starts afresh at its next entry.
    scenes().removeHidden();
    Group& v = view();
    auto& back = v.add<Rectangle>(480.f, 320.f);
    back.setPosition({240, 160});
    back.setFillColor(kBlack);
    // The back covers the whole 480 by 320 screen and takes the touches that miss the controls, so
    // they do not reach the scene below.
    swallowInput(back);
    picture(v, "image/setting/back-bg.png", {240, 170}, Vec2{329, 251});
    picture(v, "image/pause/title.png", {240, 50}, Vec2{161, 53});
    auto& title = v.add<BitmapText>(std::string(titleFont), "Settings", TextAlign::Center);
    title.setScale(fitScale(title.width(), 0.5f, 105));
    title.setPosition({240, 44});

    for (auto [text, y] : {std::pair{"Music", 95.f}, std::pair{"Sound", 135.f}}) {
        auto& word = v.add<BitmapText>("patuamusic", text, TextAlign::Center);
        word.setScale(fitScale(word.width(), 0.5f, 70));
        word.setPosition({140, y});
    }
    // The volume is stored as a fraction while the slider works in whole percent: 0.75 becomes 75
    // here, and the listener divides by 100 to go back.
    const double stored = game_.saves.gameData->Volume;
    auto& slider = v.add<Slider>(SliderStyle{
        .length = 150,
        .thickness = 16,
        .value = static_cast<int>(stored * 100),
        .trackFile = "image/setting/back_music.png",
        .fillFile = "image/setting/music-slder.png",
        .handleFile = "image/setting/music-bar-point.png",
        .handleSize = {26, 26},
        .listener =
            [&game = game_](const SliderEvent& e) {
                const double volume = e.value / 100.0;
                setMusicVolume(game, volume);
                game.saves.gameData.edit().Volume = volume;
            },
    });
    slider.setPosition({275, 95});
    // Brings the channels in line with the stored volume at once, without waiting for the slider
    // to move.
    setMusicVolume(game_, stored);
    loadSoundButton(game_, v, "image/setting/sound_off.png", "image/setting/sound_on.png", {60, 41},
                    {215, 135});

    picture(v, "image/episode/line.png", {240, 160}, Vec2{260, 4});
    layStats();
    picture(v, "image/episode/line.png", {240, 232}, Vec2{260, 4});
    layLinks();
    layHiddenControls();

    v.add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "image/levelcomp/close.png", .centre = {392, 58}, .size = {41, 40}},
        Guard::make(game_.runtime.scheduler(), 500ms), [this] { close(); });
}

void Setting::layStats() {
    const PlayStats stats = playStats(game_.db.levels());
    const std::array<std::pair<const char*, std::string>, 4> rows{{
        {"Levels Played", engine::formatNumber(stats.levelsPlayed, 0)},
        {"Time Played", playTimeText(stats.timePlayed)},
        {"Stars Collected", std::to_string(stats.starsCollected)},
        {"Total Retry", engine::formatNumber(stats.totalRetry, 0)},
    }};
    // Fills two columns row by row: entries 0 and 1 stand at y = 180, entries 2 and 3 at y = 210.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float x = i % 2 == 0 ? 100.f : 235.f;
        const float y = i < 2 ? 180.f : 210.f;
        auto& name = label(view(), rows[i].first, 11, {x + 40, y}, ink);
        // Moving the anchor to the right edge makes the names end at x + 75 whatever their length,
        // 5 points before the plate, which starts at x + 80.
        name.setAnchor({1, 0.5f});
        name.setX(x + 75);
        auto& plate = picture(view(), "image/setting/back-degit.png", {x + 112, y}, Vec2{64, 22});
        swallowInput(plate);
        label(view(), rows[i].second, 11, {x + 112, y}, kWhite);
    }
}

void Setting::layLinks() {
    struct Link {
        const char* icon;
        const char* text;
        float x;
        std::function<Group&(Game&)> open;
    };
    const std::array<Link, 2> links{{
        {"image/setting/Ads.png", "Personalized", 170,
         [](Game& game) -> Group& {
             // The choice is made when the link is pressed, so it follows the consent as it is
             // then and not as it was when the overlay was built.
             return game.app.IsGDPRAccepted ? PersonalizeAdsOffScreen(game) : PersonalizeAdsOnScreen(game);
         }},
        {"image/setting/Legal.png", "Legal", 320, [](Game& game) -> Group& { return LegalScreen(game); }},
    }};
    for (const Link& link : links) {
        // Each link has its own guard, shared by its icon, text and arrow. One press can send both
        // a touch and a tap to act(), and the guard turns away the second while it is still taken.
        auto guard = Guard::make(game_.runtime.scheduler(), linkDelay);
        // The opener is copied into the lambda because the links array is gone once this method
        // returns.
        auto act = [this, guard, open = link.open] {
            if (!guard->take()) return;
            game_.playSound(Sound::tapSound);
            // The screen is looked up and built after the delay, then brought to the front.
            game_.runtime.scheduler().after(
                linkDelay, [this, open] { open(game_).toFront(); }, lifetime());
        };
        auto& text = label(view(), link.text, 13, {link.x, 258}, ink);
        // The icon and the arrow are placed from the measured width, so they keep their gaps for a
        // text of any length.
        const float half = text.width() / 2;
        std::vector<DisplayObject*> parts{
            &picture(view(), link.icon, {link.x - half - 18, 258}, Vec2{24, 24}), &text,
            &picture(view(), "image/setting/arrow_gdpr.png", {link.x + half + 12, 258}, Vec2{14, 14})};
        for (DisplayObject* part : parts) {
            part->onTouch = [act](TouchEvent& e) {
                if (e.phase == TouchPhase::Began) act();
                return true;
            };
            part->onTap = [act](const TapEvent&) {
                act();
                return true;
            };
        }
    }
}

// The controls of the social side: a brag switch and the two sign-in buttons. They are built for a
// sign-in that this version never offers, and stay out of sight, so nothing reaches them.
void Setting::layHiddenControls() {
    auto& hidden = view().add<Group>();
    hidden.setVisible(false);
    auto& brag = label(hidden, "Brag To Friends", 11, {150, 290}, ink);
    brag.setAnchor({1, 0.5f});
    // ON while brags are posted, OFF once the player asked not to be asked again.
    auto states = std::make_shared<std::array<Ref<GuardedButton>, 2>>();
    // The buttons' handlers need this before both buttons exist, so it reads them through the
    // shared array and skips empty entries. 0 shows ON and 1 shows OFF; any other value hides
    // both.
    auto show = [states](int dontShowAgain) {
        if ((*states)[0]) (*states)[0]->setVisible(dontShowAgain == 0);
        if ((*states)[1]) (*states)[1]->setVisible(dontShowAgain == 1);
    };
    auto guard = Guard::make(game_.runtime.scheduler(), 0ms);
    const std::array<std::pair<const char*, const char*>, 2> looks{
        {{"ON", "image/setting/on.png"}, {"OFF", "image/setting/off.png"}}};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        auto& button = hidden.add<GuardedButton>(
            ButtonLook{
                .label = looks[i].first, .picture = looks[i].second, .centre = {190, 290}, .size = {60, 30}},
            guard, [&game = game_, show] {
                game.playSound(Sound::tapSound);
                int& flag = game.saves.gameData.edit().dontShowAgainFlag;
                // Zero becomes 1 and everything else becomes 0, so the flag ends up as one of the
                // two values that show() can display.
                flag = flag == 0 ? 1 : 0;
                show(flag);
            });
        (*states)[i] = Ref<GuardedButton>(button);
    }
    // Until this call both buttons are visible within the group; it must come after the loop has
    // filled the array.
    show(game_.saves.gameData->dontShowAgainFlag);
    for (auto [file, signedIn, x] :
         {std::tuple{"image/setting/logout.png", game_.app.isLoggedin, 280.f},
          std::tuple{"image/setting/g_logout.png", game_.app.loggedIntoGC, 390.f}}) {
        hidden.add<GuardedButton>(ButtonLook{.label = signedIn ? "Logout" : "Login",
                                             .picture = file,
                                             .centre = {x, 290},
                                             .size = {120, 36},
                                             .labelScale = 0.6f},
                                  Guard::make(game_.runtime.scheduler(), 1000ms), [] {});
    }
}

// The flags change at once, and the overlay goes 100 ms later.
void Setting::close() {
    game_.playSound(Sound::tapSound);
    game_.app.popupFlag = false;
    // The flag is used up here, so retryTouch1 is set once for each time it was raised; otherwise
    // retryTouch1 is left alone.
    if (game_.app.settingFlag) {
        game_.app.settingFlag = false;
        game_.app.retryTouch1 = settingsClosedFromPause;
    }
    game_.runtime.scheduler().after(
        100ms, [&scenes = scenes()] { scenes.hideOverlay(); }, lifetime());
}

}  // namespace gw
