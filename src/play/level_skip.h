#pragma once
// The Skip, started from a level: the one calling sequence with the level's own camera, HUD,
// suspend handler and swipes. The HUD's Skip button, the level-22 tutorial, the selection after
// the free power gift and the launcher's switch when the level's saws run out all come here.
namespace gw {

class Level;
struct SkipStart;

SkipStart skipStartFor(Level& level);
void startSkip(Level& level);

}  // namespace gw
