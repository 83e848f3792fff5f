#pragma once
// What the friend screens share: the friend and player records as the social network gives them,
// read strictly (anything unset or malformed reads as absent), the one picture cache, and the
// ranking rules that need no display.
#include "engine/base/lifetime.h"
#include "engine/display/group.h"
#include "engine/widgets/scroll_view.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Game;
struct AppState;

// One friend of the social network's answers. `id` is `user.id` (or `uid` in the invitation
// list's answer).
struct FriendRecord {
    std::string id;
    std::string name;  // the full name
    std::optional<std::string> firstName;
    std::string picture;  // pic_square: the address of the square picture
    int score = 0;        // the highest level reached
};

// A text field of an answer's record (a whole number reads as its digits); absent otherwise.
std::optional<std::string> textField(const nlohmann::json& record, std::string_view key);

// The records of a friends answer (a JSON array); entries without an id are left out.
std::vector<FriendRecord> readFriends(const nlohmann::json& answer);
// The same from JSON text; text that does not parse gives no friends.
std::vector<FriendRecord> readFriends(std::string_view answer);
// first_name, or the first word of the full name.
std::string shownFirstName(const FriendRecord& friendRecord);

// The player as the social network knows them.
struct Me {
    std::string id;
    std::string firstName;
    std::string name;
};
// meInfo read; absent while unset, or when it is not a record with an id.
std::optional<Me> readMe(const AppState& app);
// The address of the player's picture from mePic; absent while unset or malformed.
std::optional<std::string> myPictureAddress(const AppState& app);

// Whether an id may name a cached picture: letters, digits, "-" and "_", at most 64 of them.
bool plainId(std::string_view id);

// The downloaded pictures, kept in the temporary directory as "<id>.png".
class PictureCache {
public:
    explicit PictureCache(Game& game) : game_(game) {}
    // The picture's path for an Image, when it has been downloaded before.
    std::optional<std::string> cached(std::string_view id) const;
    // Downloads the picture unless cached; `done` gets its path for an Image, or nothing when it
    // failed (an id that is not plain, an address that is not http or https, a failed download).
    // A cached picture is reported at once; a download on a later tick, and never once `owner`
    // has ended.
    void fetch(const std::string& id, const std::string& address,
               std::function<void(std::optional<std::string>)> done, const engine::Lifetime& owner,
               bool useCache = true);

private:
    Game& game_;
};

// Display path of a cached picture.
std::string cachedPicturePath(std::string_view id);

// Level ranks in display order: 1 on the first row, one more wherever the level changes.
std::vector<int> levelRanks(const std::vector<int>& levels);
// How many of n rows the first column of a ranking holds.
int firstColumnRows(int n);
// The full ranking's order: the player's own row raised to their highest level, every level
// between 1 and the last level, highest first.
void prepareRanking(std::vector<FriendRecord>& friends, const std::optional<Me>& me, int userCurrLevel);
// How many positions of the list the short list walks: `maxRows` of them (all by default), and
// one more when the player's own record lies among them and a further record follows.
std::size_t shortListReach(const std::vector<FriendRecord>& friends, const std::optional<Me>& me,
                           std::optional<int> maxRows);
// A tunnel's friends (low < score <= high), or one level's (score == low) without a high bound;
// the player's own record left out.
std::vector<FriendRecord> friendsWithin(const std::vector<FriendRecord>& friends, const std::optional<Me>& me,
                                        int low, std::optional<int> high);

// The list the friend screens scroll their rows in: vertical only, without a background.
engine::ScrollViewStyle verticalList(engine::Vec2 size, float bottomPadding = 0);

// The one row list of the friend screens: builds rows one after another, each calling `next`
// when its picture is shown or has failed, until `count` rows or until `stopped` says so.
void walkRows(std::size_t count, std::function<bool()> stopped,
              std::function<void(std::size_t index, std::function<void()> next)> build);

// Places a picture inside `into` once it is there: the cached one at once, else after its
// download. `then` runs once the picture is shown or has failed, whichever.
void showPicture(Game& game, PictureCache& pictures, engine::Group& into, const FriendRecord& person,
                 engine::Vec2 centre, engine::Vec2 size, std::function<void(bool shown)> then = {});

}  // namespace gw
