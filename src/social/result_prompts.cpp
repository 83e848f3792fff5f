/*
 * Decides which prompt follows a won level and which promotion follows Home, then opens it. The
 * decisions are functions of plain values, while promptState and promoteAtHome gather those values
 * from the game. The continuation `then` travels into the popup that opens, or runs at once if
 * none is due.
 */
#include "social/result_prompts.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/base/log.h"
#include "social/cross_promotion.h"
#include "social/game_service.h"
#include "social/review.h"

#include <algorithm>

namespace gw {

using namespace std::chrono_literals;

namespace {

template <std::size_t N>
bool among(const int (&levels)[N], int level) {
    return std::ranges::find(levels, level) != std::end(levels);
}

}  // namespace

NextPrompt nextPrompt(int finishedLevel, const PromptState& s) {
    // Review levels are settled here and never fall through to the game-service rules: level 12
    // offline gives none.
    if (among(reviewLevels, finishedLevel))
        return s.internet && !s.rateUsCount ? NextPrompt::reviewRequest : NextPrompt::none;
    if (!among(gameServiceLevels, finishedLevel)) return NextPrompt::none;
    // Only a social-network login sets fbCount, so in practice the prompt comes offline.
    if (!s.fbCount && s.internet) return NextPrompt::none;
    if (s.promptedHere) return NextPrompt::none;
    return s.signedIn ? NextPrompt::plusOne : NextPrompt::signIn;
}

PromptState promptState(const Game& game, int finishedLevel) {
    const auto& offered = game.app.GooglePlus;
    return {.internet = game.app.internet,
            .rateUsCount = game.saves.kpData->rateUsCount,
            .fbCount = game.saves.kpData->fbCount,
            .promptedHere = std::ranges::find(offered, finishedLevel) != offered.end(),
            .signedIn = game.app.loggedIntoGC};
}

void promptBeforeNextLevel(Game& game, int finishedLevel, std::function<void()> then) {
    const NextPrompt prompt = nextPrompt(finishedLevel, promptState(game, finishedLevel));
    if (prompt == NextPrompt::none) {
        if (then) then();
        return;
    }
    if (prompt == NextPrompt::reviewRequest) {
        // rateUs returns null once the request was accepted, but nextPrompt has already ruled that
        // out, so `then` is not lost.
        if (engine::Group* request = rateUs(game, then)) popIn(*request, 200ms);
        return;
    }
    // Noted when offered, not when answered, so dismissing the prompt also counts.
    game.app.GooglePlus.push_back(finishedLevel);
    engine::Group& popup = prompt == NextPrompt::signIn ? googlesignin(game, std::move(then))
                                                        : googleplus(game, std::move(then));
    popIn(popup, 500ms);
    popup.toFront();
}

HomePromotion homePromotion(bool showSpotAd, bool interstitialLoaded) {
    if (!showSpotAd) return HomePromotion::otherGames;
    return interstitialLoaded ? HomePromotion::interstitial : HomePromotion::nothing;
}

void promoteAtHome(Game& game) {
    switch (
        homePromotion(game.saves.inAppData->showSpotAd, game.ads.isLoaded(engine::AdKind::interstitial))) {
        case HomePromotion::interstitial: game.ads.showInterstitial(); break;
        case HomePromotion::otherGames:
            // Set in the saved data before the popup opens; the next Home then takes the
            // interstitial branch, or shows nothing if none is loaded.
            game.saves.inAppData.edit().showSpotAd = true;
            engine::log("Data write : spotad 1");
            growIn(displayOtherGamesPopup(game, true), 1.1f, 0.2f);
            break;
        case HomePromotion::nothing: break;
    }
}

}  // namespace gw
