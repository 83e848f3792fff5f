#pragma once
// The congratulations for overtaking friends on the social network, with the switch that
// silences them for good: "You're Ahead Of All Your Friends." and "You're Ahead Of" one friend
// (and those level with them). Their Brag and Publish compose a post and send nothing.
#include "engine/display/group.h"
#include "social/friends.h"

#include <string>
#include <vector>

namespace gw {

class Game;
class Social;

// "Name", or "Name And N Others" when `ties` friends stand level with the one passed.
std::string passedFriendsText(const std::string& firstName, int ties);

// What Brag and Publish would post.
struct BragPost {
    std::string title, message;
};
BragPost bragPost(Game& game);
BragPost publishPost(Game& game, const std::string& passedFirstName);

// Both transparent and on the popup stack; nothing (and nothing pushed) while silenced, or for
// a passed friend without a name or id.
engine::Group* bragToFriends(Social& social, const std::vector<FriendRecord>& friends);
engine::Group* bragToFriendsPublish(Social& social, const std::string& myFirstName,
                                    const FriendRecord& passed, int ties, const std::string& myId);

}  // namespace gw
