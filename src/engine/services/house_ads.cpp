/*
 * Draws house ads as a card on the stage root and plays the part of an ad network. The flow is
 * init for the listener, load to make a kind ready, show to build the card, and close to take it
 * down. What the listener hears goes through report, which delays it by 1 ms of scheduler time and
 * also raises the ready flag. card_ tells whether an ad is up; the countdown and button pointers
 * lead into that card and are of use only while it stands.
 */
#include "engine/services/house_ads.h"

#include "engine/base/log.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scenes/stage.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/button.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::string_view kProvider = "house";
constexpr Color kBackdrop = Color::rgb255(10, 12, 18, 240);
constexpr Color kPanel = Color::rgb255(34, 40, 54);
constexpr Color kAccent = Color::rgb255(132, 204, 92);
constexpr Color kMuted = Color::rgb255(170, 178, 192);

// Index into loaded_, which has one flag for each of the two kinds.
size_t slot(AdKind kind) {
    return kind == AdKind::interstitial ? 0 : 1;
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(Stage& stage, Scheduler& scheduler, HouseAdOptions options)
    : stage_(stage), scheduler_(scheduler), options_(std::move(options)) {}

HouseAdNetwork::~HouseAdNetwork() {
    // The card belongs to the stage, and its button and countdown call back into this object, so
    // it must not outlive it.
    if (card_ != nullptr) card_->removeSelf();
}

void HouseAdNetwork::report(AdPhase phase, std::optional<AdKind> kind, std::string response) {
    // Like a real network, it answers between frames, never inside the call that asked.
    AdEvent event{phase, kind, std::string(kProvider), std::move(response)};
    scheduler_.after(
        1ms,
        [this, event = std::move(event)] {
            // The flag goes up just before the listener hears of it, so a listener may call show
            // from inside its loaded event; a show made before that delivery fails.
            if (event.phase == AdPhase::loaded && event.type) loaded_[slot(*event.type)] = true;
            if (listener_) listener_(event);
        },
        lifetime_);
}

void HouseAdNetwork::init(const std::string& appId, AdListener listener, bool testMode) {
    (void)appId, (void)testMode;  // a house card needs neither
    listener_ = std::move(listener);
    report(AdPhase::init, std::nullopt);
}

void HouseAdNetwork::load(AdKind kind, const std::string& unitId, bool personalised) {
    (void)unitId, (void)personalised;  // the card is the same for everyone and tracks no one
    if (!listener_) {
        log("ads: {} asked for before the network was started", nameOf(kind));
        return;
    }
    if (!options_.enabled) {
        report(AdPhase::failed, kind, "ads are switched off in this run");
    } else if (!loaded_[slot(kind)]) {
        // Once an ad of this kind is ready, another load does nothing and reports nothing.
        report(AdPhase::loaded, kind);
    }
}

bool HouseAdNetwork::isLoaded(AdKind kind) const {
    return loaded_[slot(kind)];
}

bool HouseAdNetwork::showing() const {
    return card_ != nullptr;
}

void HouseAdNetwork::show(AdKind kind) {
    if (card_ != nullptr || !loaded_[slot(kind)]) {
        report(AdPhase::failed, kind, card_ != nullptr ? "an ad is already showing" : "no ad is loaded");
        return;
    }
    // One load pays for one show: the flag drops here, and the next show of this kind needs a new
    // load.
    loaded_[slot(kind)] = false;
    showingKind_ = kind;
    buildCard(kind);
    report(AdPhase::displayed, kind);
    if (kind == AdKind::rewardedVideo) {
        report(AdPhase::playbackBegan, kind);
        countDown();
    }
}

void HouseAdNetwork::buildCard(AdKind kind) {
    const Vec2 stage = stage_.size();
    const Vec2 centre = stage_.centre();
    // On the root, so that the card lies above both the scene layer and the overlay layer.
    Group& card = stage_.root().add<Group>();
    card_ = &card;

    // Over the whole stage, taking every touch, so nothing of the game below answers.
    auto& backdrop = card.add<Rectangle>(stage.x, stage.y);
    backdrop.setPosition(centre);
    backdrop.setFillColor(kBackdrop);
    backdrop.onTouch = [](TouchEvent&) { return true; };
    backdrop.onTap = [](const TapEvent&) { return true; };

    auto& panel = card.add<Rectangle>(360.f, 220.f, 14.f);
    panel.setPosition(centre);
    panel.setFillColor(kPanel);
    panel.setStrokeColor(kAccent);
    panel.setStrokeWidth(2);

    auto text = [&](const std::string& line, float size, Vec2 at, Color color) -> Text& {
        auto& t =
            card.add<Text>(line, TextStyle{.font = options_.font, .size = size, .align = TextAlign::Center});
        t.setPosition(at);
        t.setFillColor(color);
        return t;
    };
    auto& label = card.add<Text>("HOUSE AD", TextStyle{.font = options_.font, .size = 10});
    label.setAnchor({0, 0});
    // On a 480 by 320 stage x is 240 - 166 = 74, which is 14 points in from the panel's left edge
    // at 240 - 180 = 60.
    label.setPosition({centre.x - 166, centre.y - 98});
    label.setFillColor(kMuted);

    text("Gravewick", 34, {centre.x, centre.y - 44}, kAccent);
    bool video = kind == AdKind::rewardedVideo;
    text(video ? "Stay to the end of the countdown" : "Saws, zombies and 120 levels of physics.", 14,
         {centre.x, centre.y + 2}, kWhite);
    Text& note = text(video ? "" : "A house ad: nothing about you leaves this game.", video ? 16 : 12,
                      {centre.x, centre.y + 34}, kMuted);
    // Only a video has a line to count in; for an interstitial the pointer stays null.
    countdown_ = video ? &note : nullptr;

    ButtonStyle style;
    style.id = "houseAdClose";
    style.label = "Close";
    style.font = options_.font;
    style.size = {96, 32};
    style.fillDefault = Color::rgb255(70, 80, 100);
    style.fillOver = Color::rgb255(100, 112, 136);
    // Closed on the next tick, so that the tap this release makes still lands on the card and
    // not on whatever of the game lies under the button.
    style.onRelease = [this, &card](const ButtonEvent&) { card.after(1ms, [this] { close(); }); };
    closeButton_ = &card.add<Button>(std::move(style));
    closeButton_->setPosition({centre.x, centre.y + 78});

    // Whatever the game opens meanwhile (a reward's popup) stays under the card.
    scheduler_.eachFrame([&card] { card.toFront(); }, card.lifetime());
}

// Needs the card of a rewarded video to be built already. With 3 seconds the line reads 3, then 2
// and 1 after the first two ticks; the third brings the count to 0, enables the button and reports
// the reward.
void HouseAdNetwork::countDown() {
    secondsLeft_ = options_.videoSeconds;
    closeButton_->setEnabled(false);
    closeButton_->setAlpha(0.4f);
    countdown_->setText(fmt::format("Reward in {}", secondsLeft_));
    card_->every(
        1s,
        [this] {
            if (--secondsLeft_ > 0) {
                countdown_->setText(fmt::format("Reward in {}", secondsLeft_));
                return;
            }
            countdown_->setText("Reward earned");
            closeButton_->setEnabled(true);
            closeButton_->setAlpha(1);
            report(AdPhase::reward, AdKind::rewardedVideo);
        },
        options_.videoSeconds);
}

bool HouseAdNetwork::back() {
    if (card_ == nullptr) return false;
    // Closes without asking whether the button is enabled, which is how a countdown can be left
    // early.
    close();
    return true;
}

void HouseAdNetwork::close() {
    // A second call stops here, so closed is reported once per card.
    if (card_ == nullptr) return;
    card_->removeSelf();
    // All three pointers lead into the removed card, so they are cleared together.
    card_ = nullptr;
    countdown_ = nullptr;
    closeButton_ = nullptr;
    report(AdPhase::closed, showingKind_);
}

}  // namespace engine
