#pragma once
// "Support Your Friends": up to 50 friends of the social network with tick boxes, CHECK ALL and
// Accept, which composes an invitation to the ticked ones; the first invitation that the network
// accepts pays 100 coins.
#include "engine/display/group.h"
#include "social/friends.h"

#include <functional>
#include <string_view>
#include <vector>

namespace gw {

class Social;

enum class InviteOrigin { level, episodeLock, other };

inline constexpr int invitationCoins = 100;
inline constexpr std::size_t invitationRows = 50;

// Which of `friends` get a row: the first 50, less those invited before when there are more.
std::vector<FriendRecord> invitationList(const std::vector<FriendRecord>& friends,
                                         const std::vector<std::string>& invited);

// Shown and on the popup stack, built into `inside` when given. Its rows come with the next
// friends answer.
engine::Group& inviteFriendsList(Social& social, std::function<void()> onDone, InviteOrigin origin,
                                 engine::Group* inside = nullptr);

// The social network's answers to the latest list: its friends ("hasFriends"), and the outcome
// of an invitation ("inviteFriends").
void receiveInviteFriends(Social& social, std::vector<FriendRecord> friends);
void answerInviteFriends(Social& social, std::string_view status);

}  // namespace gw
