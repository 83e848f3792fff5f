#pragma once
// What the level-complete popup opens on its way on: before the next level, the review request
// (after levels 12 and 27) or a game-service prompt (after 22 and 51); at the first Home of a run,
// one of the maker's other games. The rules are plain functions; the openers build the popups.
#include <functional>

namespace gw {

class Game;

inline constexpr int reviewLevels[] = {12, 27};
inline constexpr int gameServiceLevels[] = {22, 51};

enum class NextPrompt { none, reviewRequest, signIn, plusOne };

// What the choice of Next's prompt reads.
struct PromptState {
    bool internet = false;
    bool rateUsCount = false;   // the review request was accepted once
    bool fbCount = false;       // the player has logged in to the social network
    bool promptedHere = false;  // a game-service prompt was offered after this level in this run
    bool signedIn = false;      // to the game service
};
// The review request online until it is accepted; the sign-in prompt (the "+1" one when signed
// in) once per level and run, and only offline unless the player has been on the social network.
NextPrompt nextPrompt(int finishedLevel, const PromptState& s);
PromptState promptState(const Game& game, int finishedLevel);

// Next after a win on `finishedLevel`: opens the prompt that is due, and `then` runs once it has
// closed, whichever way; with none due, `then` runs at once. A game-service prompt offered
// counts for the run.
void promptBeforeNextLevel(Game& game, int finishedLevel, std::function<void()> then);

enum class HomePromotion { nothing, interstitial, otherGames };
// The first Home of a run shows the other games, every later one an interstitial when loaded.
HomePromotion homePromotion(bool showSpotAd, bool interstitialLoaded);
// The level-complete popup's Home, once the change to the tunnel map has started.
void promoteAtHome(Game& game);

}  // namespace gw
