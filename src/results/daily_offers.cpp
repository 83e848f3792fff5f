/*
 * Measures how far each daily offer is into its day and runs a countdown for the rest. The state
 * that outlasts a run is in the wallet: a server stamp, a device stamp and a flag per offer,
 * written when a stamp is missing, when a day has passed or when a countdown ends. The clocks
 * themselves belong to OfferTimers, so they stop existing with it. The energy label works the same
 * way from its own stamp, with setTime as the period. The popup at the end shares none of this
 * state.
 */
#include "results/daily_offers.h"

#include "core/constants.h"
#include "core/device_time.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {
bool empty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
}  // namespace

// Both ends of the difference come from the same clock: server against server, or device against
// device. With no device stamp stored, now is measured against now, so the offer counts as just
// come round.
std::chrono::seconds offerElapsed(const KpData& wallet, const DailyOffer& offer,
                                  const std::optional<std::string>& serverNow, const std::string& deviceNow) {
    const auto& server = wallet.*offer.serverTime;
    if (serverNow && !empty(server)) return timeDifference(*serverNow, *server);
    return timeDifference(deviceNow, (wallet.*offer.deviceTime).value_or(deviceNow));
}

// The result runs from 1 to 86400 seconds and is never 0. With 90000 seconds gone, 90000 % 86400 =
// 3600 are into the new day and 82800 are left; exactly 86400 gives a whole new day. A negative
// elapsed time, as when the clock was set back, counts as 0.
std::chrono::seconds offerRemaining(std::chrono::seconds elapsed) {
    const auto into = elapsed.count() >= 0 ? elapsed % kOfferPeriod : std::chrono::seconds(0);
    return kOfferPeriod - into;
}

// The slot is found from the offer's address, so callers must pass a reference to an element of
// dailyOffers itself; a copy of a row has no valid index.
OfferTimers::Running& OfferTimers::running(const DailyOffer& offer) {
    return offers_.at(static_cast<std::size_t>(&offer - dailyOffers.data()));
}

const Countdown* OfferTimers::countdown(const DailyOffer& offer) const {
    return offers_.at(static_cast<std::size_t>(&offer - dailyOffers.data())).countdown.get();
}

// Only a time the server actually sent counts: a failed request measures by the device instead.
std::optional<std::string> OfferTimers::serverNow() {
    if (!game_.app.internet) return std::nullopt;
    const ServerTimeReply& reply = game_.getServerTime();
    return reply.answered ? reply.serverTime : std::nullopt;
}

void OfferTimers::storeTimes(const DailyOffer& offer, bool withServer) {
    // The device stamp is written on every call. The server stamp is replaced just when a server
    // time was obtained, so after a failed request the older one stays.
    KpData& wallet = game_.saves.kpData.edit();
    if (withServer)
        if (auto now = serverNow()) wallet.*offer.serverTime = *now;
    wallet.*offer.deviceTime = game_.getDeviceTime();
}

void OfferTimers::complete(const DailyOffer& offer) {
    Countdown& clock = *running(offer).countdown;
    // The spin's clock starts again whatever its flag, but its stamps and flag change only from 2.
    // The other offers free themselves each time and start again only while energy is below the
    // total.
    if (offer.isSpin) {
        if (game_.saves.kpData->spinFlag == 2) {
            storeTimes(offer, true);
            game_.saves.kpData.edit().spinFlag = 0;
        }
        clock.start();
        return;
    }
    storeTimes(offer, true);
    game_.saves.kpData.edit().*offer.flag = 0;
    if (game_.saves.kpData->energy < totalEnergy) clock.start();
}

void OfferTimers::set(const DailyOffer& offer) {
    Running& run = running(offer);
    // Setting an offer again replaces its countdown. The callback keeps a reference to the offer,
    // which holds because dailyOffers lives as long as the program.
    run.countdown = std::make_unique<Countdown>(
        game_.runtime.scheduler(),
        CountdownOptions{.duration = offer.firstDuration,
                         .onDurationComplete = [this, &offer](const CountdownStep&) { complete(offer); }});
    const auto& wallet = game_.saves.kpData;
    std::optional<std::string> server = serverNow();
    // Missing stamps are filled before the elapsed time is measured, so a first run starts from
    // about zero instead of an absent time.
    if (empty((*wallet).*offer.serverTime) && server) game_.saves.kpData.edit().*offer.serverTime = *server;
    if (empty((*wallet).*offer.deviceTime))
        game_.saves.kpData.edit().*offer.deviceTime = game_.getDeviceTime();

    if (run.elapsed) {
        run.countdown->setDuration(*run.elapsed);
        return;
    }
    const auto elapsed = offerElapsed(*wallet, offer, server, game_.getDeviceTime());
    run.elapsed = elapsed;
    if (offer.isSpin && wallet->spinFlag != 2) return;
    // With 90000 seconds gone the flag is cleared and the clock gets 82800 seconds in place of
    // firstDuration. Only the spin is stamped anew here; the others keep their old stamp, and the
    // remainder still comes out right through the modulo.
    if (elapsed >= kOfferPeriod) {
        game_.saves.kpData.edit().*offer.flag = 0;
        if (offer.isSpin) storeTimes(offer, true);
    }
    run.countdown->start();
    run.countdown->setDuration(offerRemaining(elapsed));
}

Group& OfferTimers::energyRemainingTime(Group& parent, Text* energy, Vec2 at) {
    auto& group = parent.add<Group>();
    auto& remTime = group.add<Text>("", TextStyle{std::string(fontName), 20, TextAlign::Center});
    remTime.setScale(0.64f);
    remTime.setPosition(at);
    // The callbacks check these references before use, because the countdown belongs to this
    // object and the labels to the display.
    const Ref<Text> rem(remTime), label(energy);
    auto showEnergy = [this, label] {
        if (label) label->setText(std::to_string(game_.wallet.energy()));
    };
    energy_ = std::make_unique<Countdown>(
        game_.runtime.scheduler(),
        CountdownOptions{.duration = setTime,
                         .onEveryTick =
                             [rem](const CountdownStep& step) {
                                 const auto left = step.duration.count();
                                 // 125 seconds left reads 02:05.
                                 if (rem) rem->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
                             },
                         .onDurationComplete =
                             [this, rem, showEnergy](const CountdownStep& step) {
                                 game_.saves.kpData.edit().lastFilledEnergyOSTime = game_.getDeviceTime();
                                 if (game_.wallet.energy() >= totalEnergy) {
                                     if (rem) rem->setVisible(false);
                                     // Forgetting the measured time at full energy lets a later
                                     // call measure and start afresh.
                                     duration1_.reset();
                                 }
                                 showEnergy();
                                 if (game_.wallet.energy() < totalEnergy) step.target.start();
                             }});
    if (empty(game_.saves.kpData->lastFilledEnergyOSTime))
        game_.saves.kpData.edit().lastFilledEnergyOSTime = game_.getDeviceTime();
    if (!duration1_ && game_.wallet.energy() < totalEnergy) {
        remTime.setVisible(true);
        duration1_ = timeDifference(game_.getDeviceTime(), *game_.saves.kpData->lastFilledEnergyOSTime);
        showEnergy();
        energy_->start();
        // Only the part of the current period counts: after two and a half periods, half of one is
        // left. A negative difference counts as the start of a period.
        const auto into = duration1_->count() >= 0 ? *duration1_ % setTime : std::chrono::seconds(0);
        energy_->setDuration(setTime - into);
    } else {
        energy_->setDuration(duration1_.value_or(setTime));
    }
    return group;
}

Group& BonusPower(Game& game) {
    Popup popup(game, "BonusPower");
    popup.backdrop(0.9f);
    popup.panel("images/messages/bg-wooden-box.png", {240, 160}, {324, 243});
    auto& glow = popup.picture("images/messages/back-glow.png", {240, 92}, Vec2{79, 82});
    TimerHandle turning = glow.every(50ms, [g = Ref<Image>(glow)] { g->setRotation(g->rotation() + 5); });
    popup.picture("images/tinyBomb-1.png", {240, 92}, Vec2{32, 32});
    popup.picture("images/messages/massage-2-white-bg-box.png", {240, 180}, Vec2{215, 66});
    newText(popup.group(), "BONUS POWER!", "Aller Display", 16, Color::rgb255(255, 199, 46), 1,
            Color::rgb255(28, 16, 40))
        .setPosition({240, 132});
    popup.lines({"To Help Beat Level, ", "We Added Tiny Bomb, ", "For Free To Use On This Level!, "},
                {12, Color::rgb255(69, 70, 69), 240, 165, 15});
    popup.button({"", "images/messages/ok-great-button.png", {240, 235}, {101, 32}},
                 popup.guard(std::nullopt), [&game, group = Ref<Group>(popup.group()), turning] {
                     // The captured handle is const inside the lambda, so a copy of it is
                     // cancelled. The glow stops turning before the fade begins.
                     TimerHandle(turning).cancel();
                     if (group) fadeOut(game, *group, 100ms);
                 });
    auto& group = popup.group();
    group.setScale(0.2f);
    // Keeps the small popup centred: at scale 0.2 the point (240, 160) lies at (48, 32) from the
    // group's origin, and the origin at (192, 128) brings it back to (240, 160). Growing it in
    // place means moving the position to (240, 160) * (1 - scale) as well.
    group.setPosition(Vec2{240, 160} * 0.8f);
    return popup.push();
}

}  // namespace gw
