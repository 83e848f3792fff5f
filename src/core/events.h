#pragma once
// App-wide events of play that screens below the level send.
namespace gw {

// Play goes on after whatever paused it (a popup over the level, an alert). The attempt clears
// its pause flag as it hears it, before it accounts for the paused time.
struct Resume {};

}  // namespace gw
