#pragma once
// The settings' screens for the ad-personalization choice and the legal pages. Each is a popup on
// the stack, shown at once; the settings overlay puts it into its own view. The back key closes
// the one on top.
#include "engine/display/group.h"

namespace gw {

class Game;

// Turns personalised ads on: opened while they are off.
engine::Group& PersonalizeAdsOnScreen(Game& game);
// Turns them off, after a confirmation: opened while they are on.
engine::Group& PersonalizeAdsOffScreen(Game& game);
// The off screen's confirmation, inside it: Agree turns personalised ads off and closes both.
engine::Group& personalisedOffConfirmationScreen(Game& game, engine::Group& offScreen);
// The one the settings' "Personalized" row opens now.
engine::Group& personalizationScreen(Game& game);
engine::Group& LegalScreen(Game& game);

}  // namespace gw
