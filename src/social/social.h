#pragma once
// What the social screens keep between calls for the run: the picture cache, the screens whose
// close actions act on the latest of their kind, the friend lists' time-out and pending gifts,
// the invitation in the making, the cross-promotion icon and the sharing module's tokens. The
// app owns one beside the Game.
#include "engine/display/group.h"
#include "engine/time/scheduler.h"
#include "social/friends.h"
#include "social/share.h"

#include <functional>
#include <string>
#include <vector>

namespace gw {

class Game;

// A gift button tapped online, waiting for the social network's answer.
struct PendingGift {
    std::string friendId;
    engine::Ref<engine::Group> row;  // holds the button, its arrow and the spent icon
};

class Social {
public:
    explicit Social(Game& game);
    Social(const Social&) = delete;
    Social& operator=(const Social&) = delete;

    Game& game;
    PictureCache pictures;

    // The connecting screen built last and how it stands.
    enum class Connection { connecting, closed, answered };
    engine::Ref<engine::Group> connectingScreen;
    Connection connection = Connection::closed;
    std::function<void()> onCloseButtonFB;  // closes the login offer built last

    engine::TimerHandle listTimeout;  // one for every short friends list
    PendingGift rankingGift;          // of the latest full ranking
    PendingGift levelRankingGift;     // of the latest tunnel or level ranking

    // The invitation list: the friends of the last answer, the latest popup's row builder and
    // the ids ticked for the invitation under way.
    std::vector<FriendRecord> inviteFriendsData;
    std::function<void()> buildInviteRows;
    std::function<void(std::string_view status)> answerInvitation;
    std::vector<std::string> pendingInvites;

    std::function<void(std::string_view status)> answerInbox;  // while the inbox is open

    int randomSpotAd = 0;  // the product of the icon built last
    engine::Ref<engine::Group> spotAdIcon;

    Share share;
};

}  // namespace gw
