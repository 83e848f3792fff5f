/*
 * Builds two overlaid buttons that mute and unmute the game's sound. Both carry the same release
 * handler, which flips the stored flag and then shows the button that matches it.
 */
#include "core/sound_button.h"

#include "core/game.h"
#include "engine/widgets/button.h"

#include <memory>

namespace gw {

void loadSoundButton(Game& game, engine::Group& parent, const std::string& offImage,
                     const std::string& onImage, engine::Vec2 size, engine::Vec2 centre) {
    struct Pair {
        engine::Ref<engine::Button> on, off;
        void show(bool muted) const {
            if (on) on->setVisible(!muted);
            if (off) off->setVisible(muted);
        }
    };
    // Shared, because the handler copied into each button runs after this function has returned.
    // The game is held by reference and must outlive the buttons.
    auto pair = std::make_shared<Pair>();
    auto toggle = [&game, pair](const engine::ButtonEvent&) {
        // The click plays before the switch, so switching off is heard and switching on is not.
        game.playSound(Sound::tapSound);
        bool& muted = game.saves.gameData.edit().soundMute;
        muted = !muted;
        pair->show(muted);
    };
    auto make = [&](const std::string& picture) -> engine::Button& {
        engine::ButtonStyle style;
        style.defaultFile = picture;
        style.size = size;
        style.onRelease = toggle;
        auto& button = parent.add<engine::Button>(std::move(style));
        button.setPosition(centre);
        return button;
    };
    pair->on = make(onImage);
    pair->off = make(offImage);
    // The stored flag decides which one shows first, so the choice carries over between runs.
    pair->show(game.saves.gameData->soundMute);
}

}  // namespace gw
