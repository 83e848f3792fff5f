#pragma once
// What the menu screens share for the run: the game, its economy, the social screens' state, and
// the few hand-overs that only the menus read. The app owns one and hands it to every menu scene
// it registers.
namespace gw {

class Game;
class Economy;
class Social;

struct Menus {
    Game& game;
    Economy& economy;
    Social& social;
    // The progress was reset under an overlay: the tunnel map rebuilds itself when it closes.
    bool resetGame = false;
    // An unlock popup is open over the map; its own buttons clear it, the back key does not.
    bool flagfreecoinBtn = false;
};

}  // namespace gw
