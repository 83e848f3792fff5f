#pragma once
// The friend rankings by highest level reached, and the energy gifts sent from them, one per
// friend a day: the short list of the level-fail popup with its invitation panel, the full
// ranking "Friends Levels Completed", and the ranking of one tunnel or one level.
#include "engine/display/group.h"
#include "social/friends.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace gw {

class Game;
class Social;
struct PendingGift;

enum class ListContext { levelComp, levelFail, other };

// Whether a friend last gifted at `last` may be gifted again at `now`.
bool giftOpen(std::optional<std::chrono::seconds> last, std::chrono::seconds now);

// "Invite And Challenge Your Facebook Friends!", built into `parent`.
engine::Group& invitefriends(Game& game, engine::Group& parent);

// At most `maxRows` friends (the player left out), built into `parent` one at a time; the
// spinner goes when the first friend is reached, and after 10 s without one the invitation
// panel stands in.
engine::Group& listFriends(Social& social, engine::Group& parent, std::vector<FriendRecord> friends,
                           std::optional<int> maxRows, engine::Ref<engine::DisplayObject> spinner,
                           ListContext context);

// "Friends Levels Completed": transparent, on the popup stack. The loading cover, if given, goes
// 2 s after the build.
engine::Group& friendsRanking(Social& social, std::vector<FriendRecord> friends,
                              engine::Ref<engine::DisplayObject> loadingCover = {});

// "Friends At Tunnel N" (low < level <= high) or "Friends At Level N" (no high bound).
engine::Group& friendsRankingInLevel(Social& social, std::vector<FriendRecord> friends, int low,
                                     std::optional<int> high, int tunnel);

// The social network's answer to the latest gift of a full ranking, or of a tunnel or level
// ranking: "success" records it, "failed" and "cancelled" release its button.
void afterSendRequest(Social& social, std::string_view status);
void afterSendRequest1(Social& social, std::string_view status);

// Records or releases a pending gift; shared with the inbox.
void answerGift(Game& game, PendingGift& gift, std::string_view status);

}  // namespace gw
