/*
 * Turns the social network's JSON into friend and player records, orders and filters them for the
 * friend screens, and gets their pictures into the display. The readers report missing or
 * malformed input as absent or empty rather than throwing. The ranking helpers work on plain
 * vectors, and prepareRanking has to come first where equal levels must stand together. Pictures
 * are files named by person id, which showPicture obtains through PictureCache. Its final callback
 * can serve as the signal that lets walkRows go on to the next row.
 */
#include "social/friends.h"

#include "core/app_state.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/text_files.h"
#include "engine/display/image.h"
#include "engine/services/address.h"
#include "engine/storage/directories.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace gw {

using nlohmann::json;

namespace {

std::optional<json> parsed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // With exceptions switched off, a syntax error yields a discarded value, which is turned into
    // an absent one here.
    json value = json::parse(*text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace

// An integer id of 42 reads as "42", whereas a fraction, a boolean, null or a nested record reads
// as absent. A value that is not an object is turned away first, so callers may pass anything they
// find.
std::optional<std::string> textField(const json& record, std::string_view key) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

std::vector<FriendRecord> readFriends(const json& answer) {
    std::vector<FriendRecord> friends;
    if (!answer.is_array()) return friends;
    for (const json& entry : answer) {
        if (!entry.is_object()) continue;
        FriendRecord f;
        // Indexing a const JSON object requires the key to exist, hence the test and the empty
        // object in its place.
        const json user = entry.contains("user") ? entry["user"] : json::object();
        // The nested id wins over uid whenever it is present. A nested id that is present but
        // empty does not fall back to uid, and the entry is then left out.
        f.id = textField(user, "id").value_or(textField(entry, "uid").value_or(""));
        if (f.id.empty()) continue;
        f.name = textField(user, "name").value_or(textField(entry, "name").value_or(""));
        f.firstName = textField(entry, "first_name");
        f.picture = textField(entry, "pic_square").value_or("");
        // A score that is missing or not a number leaves the record's 0, and a fraction is cut, so
        // 12.7 becomes 12.
        if (auto score = entry.find("score"); score != entry.end() && score->is_number())
            f.score = score->get<int>();
        friends.push_back(std::move(f));
    }
    return friends;
}

std::vector<FriendRecord> readFriends(std::string_view answer) {
    // Text that fails to parse becomes a discarded value, which is not an array and so gives the
    // empty list.
    return readFriends(json::parse(answer, nullptr, false));
}

std::string shownFirstName(const FriendRecord& f) {
    if (f.firstName) return *f.firstName;
    const auto words = split(f.name, " ");
    return words.empty() ? std::string() : words.front();
}

std::optional<Me> readMe(const AppState& app) {
    const auto me = parsed(app.meInfo);
    if (!me) return std::nullopt;
    auto id = textField(*me, "id");
    if (!id || id->empty()) return std::nullopt;
    return Me{*id, textField(*me, "first_name").value_or(""), textField(*me, "name").value_or("")};
}

// Expects the shape {"data": [{"pic_square": address}]} and uses the first entry only.
std::optional<std::string> myPictureAddress(const AppState& app) {
    const auto pic = parsed(app.mePic);
    if (!pic || !pic->is_object() || !pic->contains("data")) return std::nullopt;
    const json& data = (*pic)["data"];
    if (!data.is_array() || data.empty()) return std::nullopt;
    return textField(data.front(), "pic_square");
}

// The id becomes a file name, so dots and path separators must not pass: "a.b" and "a/b" are both
// refused. The parameter is unsigned char because isalnum is undefined for negative values.
bool plainId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string cachedPicturePath(std::string_view id) {
    return std::string(engine::temporaryFolder) + std::string(id) + ".png";
}

std::optional<std::string> PictureCache::cached(std::string_view id) const {
    if (!plainId(id)) return std::nullopt;
    if (!fileExists(game_.runtime.directories().temporary, std::string(id) + ".png")) return std::nullopt;
    return cachedPicturePath(id);
}

// A cached picture and a refused request both call done before fetch returns, so a caller must
// have its state ready beforehand. With useCache false the picture is downloaded again, but the id
// still has to be plain because it names the file.
void PictureCache::fetch(const std::string& id, const std::string& address,
                         std::function<void(std::optional<std::string>)> done, const engine::Lifetime& owner,
                         bool useCache) {
    if (useCache) {
        if (auto path = cached(id)) {
            done(path);
            return;
        }
    }
    if (!plainId(id) || !engine::checkWebAddress(address)) {
        done(std::nullopt);
        return;
    }
    game_.services.pictureDownload.fetch(
        address, id + ".png",
        [id, done = std::move(done)](const engine::DownloadResult& result) {
            done(result ? std::optional(cachedPicturePath(id)) : std::nullopt);
        },
        owner);
}

// Equal neighbours share a rank and no rank is skipped: 9, 9, 7, 5 gives 1, 1, 2, 3. Equal levels
// must be adjacent, since 9, 7, 9 would give 1, 2, 3.
std::vector<int> levelRanks(const std::vector<int>& levels) {
    std::vector<int> ranks;
    int rank = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i == 0 || levels[i] != levels[i - 1]) ++rank;
        ranks.push_back(rank);
    }
    return ranks;
}

// From three rows on, the first column takes the larger share: 3 of 3, 3 of 4, 4 of 5, 6 of 10.
int firstColumnRows(int n) {
    return n >= 3 ? (n + 3) / 2 : n;
}

// Raising and clamping come before the sort because both change the key it sorts by. A saved level
// of 40 lifts the player's 35 to 40 but leaves a 50 alone. The stable sort keeps friends on the
// same level in the order they arrived.
void prepareRanking(std::vector<FriendRecord>& friends, const std::optional<Me>& me, int userCurrLevel) {
    for (auto& f : friends) {
        if (me && f.id == me->id && userCurrLevel >= f.score) f.score = userCurrLevel;
        f.score = std::clamp(f.score, 1, totalLevel);
    }
    std::stable_sort(friends.begin(), friends.end(),
                     [](const FriendRecord& a, const FriendRecord& b) { return a.score > b.score; });
}

// With ten friends and maxRows 5, the player at index 2 gives 6 positions, which hold five other
// people. At index 5 the player lies outside and the result stays 5. A negative maxRows counts as
// 0.
std::size_t shortListReach(const std::vector<FriendRecord>& friends, const std::optional<Me>& me,
                           std::optional<int> maxRows) {
    const std::size_t n = friends.size();
    std::size_t reach = std::min(maxRows ? static_cast<std::size_t>(std::max(0, *maxRows)) : n, n);
    const auto own =
        std::ranges::find_if(friends, [&](const FriendRecord& f) { return me && f.id == me->id; });
    if (own != friends.end() && static_cast<std::size_t>(own - friends.begin()) < reach && reach < n) ++reach;
    return reach;
}

std::vector<FriendRecord> friendsWithin(const std::vector<FriendRecord>& friends, const std::optional<Me>& me,
                                        int low, std::optional<int> high) {
    std::vector<FriendRecord> picked;
    for (const auto& f : friends) {
        if (me && f.id == me->id) continue;
        // The low bound is excluded and the high one included, so ranges that meet at 20 do not
        // both list a friend on level 20.
        if (high ? (f.score > low && f.score <= *high) : f.score == low) picked.push_back(f);
    }
    return picked;
}

namespace {

// Nothing but the next callback keeps the walk alive between rows, so it must be owned by a
// shared_ptr. A row that never calls next ends the walk, and one that calls it twice builds the
// following rows twice. When next is called at once, as with cached pictures, the rows nest on the
// call stack.
struct RowWalk : std::enable_shared_from_this<RowWalk> {
    std::size_t count;
    std::function<bool()> stopped;
    std::function<void(std::size_t, std::function<void()>)> build;
    void run(std::size_t i) {
        if (i >= count || (stopped && stopped())) return;
        build(i, [self = shared_from_this(), i] { self->run(i + 1); });
    }
};

}  // namespace

engine::ScrollViewStyle verticalList(engine::Vec2 size, float bottomPadding) {
    engine::ScrollViewStyle style;
    style.size = size;
    style.horizontalScrollDisabled = true;
    style.bottomPadding = bottomPadding;
    return style;
}

void walkRows(std::size_t count, std::function<bool()> stopped,
              std::function<void(std::size_t, std::function<void()>)> build) {
    auto walk = std::make_shared<RowWalk>();
    walk->count = count;
    walk->stopped = std::move(stopped);
    walk->build = std::move(build);
    walk->run(0);
}

// The group may vanish during a download, so it is held by a Ref and its lifetime is passed on.
// Once the group has ended, a pending download no longer runs then, and a row walk waiting on it
// goes no further. The flag is true only if the picture was really placed.
void showPicture(Game& game, PictureCache& pictures, engine::Group& into, const FriendRecord& person,
                 engine::Vec2 centre, engine::Vec2 size, std::function<void(bool)> then) {
    const engine::Ref<engine::Group> holder(into);
    pictures.fetch(
        person.id, person.picture,
        [&game, holder, centre, size, then = std::move(then)](std::optional<std::string> path) {
            (void)game;
            if (path && holder) holder->add<engine::Image>(*path, size).setPosition(centre);
            if (then) then(path.has_value() && holder);
        },
        into.lifetime());
}

}  // namespace gw
