#pragma once
// The daily offers' clocks and the bonus-power popup. Each offer comes round once a day: its
// set-up measures how long it has been since the offer last came round (by the time server when
// there is a network and the server answers, else by the device's clock), makes it available again
// when a day has passed, and counts down to the next time. The energy refill's own countdown label
// is here too. Nothing in the game opens the popup or starts these clocks yet.
#include "core/countdown.h"
#include "core/stored_files.h"
#include "engine/base/geometry.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Group;
class Text;
}  // namespace engine

namespace gw {

class Game;

inline constexpr std::chrono::seconds kOfferPeriod{86400};

struct DailyOffer {
    std::string_view setUp;
    std::optional<std::string> KpData::*serverTime;
    std::optional<std::string> KpData::*deviceTime;
    int KpData::*flag;
    std::chrono::seconds firstDuration;
    bool isSpin = false;  // the spin counts only while its flag is 2, and always starts again
};

inline const std::array<DailyOffer, 4> dailyOffers{{
    {"SetExtraChanceTime", &KpData::ExtraChanceServerTime, &KpData::ExtraChanceOSTime,
     &KpData::ExtraChanceFlag, kOfferPeriod},
    {"SetBonusPowerTime", &KpData::BonusPowerServerTime, &KpData::BonusPowerOSTime, &KpData::BonusPowerFlag,
     std::chrono::seconds(10)},
    {"SetExtraEnergyTime", &KpData::ExtraEnergyServerTime, &KpData::ExtraEnergyOSTime,
     &KpData::ExtraEnergyFlag, std::chrono::seconds(10)},
    {"SetSpinTime", &KpData::spinServerTime, &KpData::spinOSTime, &KpData::spinFlag, kOfferPeriod, true},
}};

// Seconds since the offer last came round: between the server's times when `serverNow` is given
// and a server time is stored, else between the device's.
std::chrono::seconds offerElapsed(const KpData& wallet, const DailyOffer& offer,
                                  const std::optional<std::string>& serverNow, const std::string& deviceNow);
// What is left of the offer's day.
std::chrono::seconds offerRemaining(std::chrono::seconds elapsed);

class OfferTimers {
public:
    explicit OfferTimers(Game& game) : game_(game) {}
    OfferTimers(const OfferTimers&) = delete;
    OfferTimers& operator=(const OfferTimers&) = delete;

    void set(const DailyOffer& offer);
    // A label with the time left until the next energy point, at `at` in `parent`; with `energy`,
    // that label follows the stored energy too.
    engine::Group& energyRemainingTime(engine::Group& parent, engine::Text* energy = nullptr,
                                       engine::Vec2 at = {335, 171});

    const Countdown* countdown(const DailyOffer& offer) const;

private:
    struct Running {
        std::unique_ptr<Countdown> countdown;
        std::optional<std::chrono::seconds> elapsed;
    };
    Running& running(const DailyOffer& offer);
    std::optional<std::string> serverNow();
    void storeTimes(const DailyOffer& offer, bool withServer);
    void complete(const DailyOffer& offer);

    Game& game_;
    std::array<Running, 4> offers_;
    std::unique_ptr<Countdown> energy_;
    std::optional<std::chrono::seconds> duration1_;
};

// "BONUS POWER!": scaled to a fifth and transparent, for the caller to grow and fade in.
engine::Group& BonusPower(Game& game);

}  // namespace gw
