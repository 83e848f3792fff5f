#pragma once
// The free-coins button of the tunnel map and the shop, and its two popups: the claim popup
// ("timeStampGroup") while the hourly coins are due, and the countdown popup ("timeStampGroup1")
// with a video that pays 75 coins while the hour runs. Both open only online. An open countdown
// popup turns into the claim popup the moment the hour ends, in the background too.
#include "engine/base/geometry.h"
#include "engine/display/group.h"

#include <functional>

namespace gw {

class Economy;

inline constexpr int rewardForWatchingVideo = 75;

// Where the button stands decides its size and lettering; in the shop a claim also calls back.
enum class BonusContext { menu, shop, other };

// Builds the button into `parent`. `onChange` runs when a popup opens, after a claim in the shop
// and after a video reward.
engine::Group& freeCoinsButton(Economy& economy, engine::Group& parent, engine::Vec2 at = {420, 300},
                               BonusContext context = BonusContext::menu,
                               std::function<void()> onChange = {});

// The popups, built transparent on the popup stack for the caller to grow in from 0.2.
engine::Group& timeStampView(Economy& economy, std::function<void()> claimAction);
engine::Group& timeStampView1(Economy& economy, std::function<void()> onChange,
                              BonusContext context = BonusContext::menu);

// The claim itself: pays when due, with its toast; in the shop context then calls onChange.
void claimHourlyBonus(Economy& economy, BonusContext context, const std::function<void()>& onChange);

}  // namespace gw
