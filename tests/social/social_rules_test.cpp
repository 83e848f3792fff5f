/*
 * Checks the social decisions that can be made from plain values: which prompt follows a level,
 * what a stored identity or a network answer reads as, how friends are ranked and cut into lists,
 * and what a request says. The cases call free functions and compare what comes back, with no
 * running game, scene or popup stack behind them. Ranking and invitation cases get their records
 * from one helper, while the parsing cases feed raw JSON, broken forms included. The identity
 * cases write into one AppState, so a step sees the text the step before it left there.
 */
#include "core/app_state.h"
#include "social/brags.h"
#include "social/cross_promotion.h"
#include "social/friends.h"
#include "social/inbox.h"
#include "social/invitations.h"
#include "social/rankings.h"
#include "social/result_prompts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace gw {
namespace {

using namespace std::chrono_literals;

// Just the id and the score differ between these records, so the lists below are compared by those
// two.
FriendRecord friendAt(std::string id, int score) {
    return {std::move(id), "Some Body", std::nullopt, "https://example.com/p.png", score};
}

TEST(ResultPrompts, NextAsksForAReviewOrASignInOnlyAfterTheirLevels) {
    // Fields a case leaves out keep PromptState's defaults. Level 22 shows that the network alone
    // does not decide: online gives nothing, offline gives the sign-in, and online with fbCount
    // set gives the sign-in again.
    const struct {
        int level;
        PromptState s;
        NextPrompt prompt;
    } cases[] = {
        {12, {.internet = true}, NextPrompt::reviewRequest},
        {27, {.internet = true, .rateUsCount = true}, NextPrompt::none},
        {12, {.internet = false}, NextPrompt::none},
        {22, {.internet = true}, NextPrompt::none},
        {22, {.internet = false}, NextPrompt::signIn},
        {51, {.internet = false, .promptedHere = true}, NextPrompt::none},
        {51, {.internet = false, .signedIn = true}, NextPrompt::plusOne},
        {22, {.internet = true, .fbCount = true}, NextPrompt::signIn},
        {13, {.internet = true}, NextPrompt::none},
    };
    for (const auto& c : cases) EXPECT_EQ(nextPrompt(c.level, c.s), c.prompt) << "after level " << c.level;
}

TEST(ResultPrompts, TheFirstHomeOfARunPromotesOtherGamesThenInterstitials) {
    // The first argument says whether the run has had its promotion. Once it has, the second
    // chooses between an interstitial and nothing.
    EXPECT_EQ(homePromotion(false, true), HomePromotion::otherGames);
    EXPECT_EQ(homePromotion(true, true), HomePromotion::interstitial);
    EXPECT_EQ(homePromotion(true, false), HomePromotion::nothing);
}

TEST(SocialIdentity, UnsetOrMalformedReadsAsAbsent) {
    AppState app;
    EXPECT_FALSE(readMe(app));
    EXPECT_FALSE(myPictureAddress(app));
    // The texts fail at different steps: no JSON at all, a root that is no object, no id, an empty
    // id, and an id that is neither text nor a number.
    for (const char* text :
         {"", "not json", "[1, 2]", R"({"first_name": "Sam"})", R"({"id": ""})", R"({"id": true})"}) {
        app.meInfo = text;
        EXPECT_FALSE(readMe(app)) << text;
    }
    // The address is expected in the first element of a data array, so an object, an empty array
    // and an element without pic_square all read as absent.
    for (const char* text : {"{", R"({"data": {}})", R"({"data": []})", R"({"data": [{"pic": "x"}]})"}) {
        app.mePic = text;
        EXPECT_FALSE(myPictureAddress(app)) << text;
    }
    // The id is a JSON number here and must come back as the text "1000", so that ids compare as
    // strings whichever form the answer used.
    app.meInfo = R"({"id": 1000, "first_name": "Sam", "name": "Sam Player"})";
    app.mePic = R"({"data": [{"pic_square": "https://example.com/me.png"}]})";
    ASSERT_TRUE(readMe(app));
    EXPECT_EQ(readMe(app)->id, "1000");
    EXPECT_EQ(myPictureAddress(app), "https://example.com/me.png");
}

TEST(SocialIdentity, OnlyPlainIdsNameAPicture) {
    for (const char* id : {"1234", "ab_CD-9"}) EXPECT_TRUE(plainId(id)) << id;
    // An id becomes part of a file name, so separators, dots, blanks, line breaks and percent
    // signs are all refused.
    for (const char* id : {"", "..", "../1234", "a/b", "a\\b", "12 34", "1234.png", "a\nb", "%2e%2e"})
        EXPECT_FALSE(plainId(id)) << id;
    // Digits pass the character check, so it is the length of 65 that refuses this one.
    EXPECT_FALSE(plainId(std::string(65, '7')));
}

TEST(FriendRecords, ReadTheAnswersFormsAndSkipWhatHasNoId) {
    // Two shapes are read: a nested user object, and a flat entry whose uid may be a number. The
    // last two entries drop out without spoiling the others.
    const auto friends = readFriends(std::string_view(R"([
        {"user": {"id": "11", "name": "Ada Byron King"}, "pic_square": "https://x/11.png", "score": 7},
        {"uid": 12, "name": "Bo Diddley", "first_name": "Bo"},
        {"user": {"name": "No Id"}},
        "junk"
    ])"));
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].id, "11");
    EXPECT_EQ(shownFirstName(friends[0]), "Ada") << "the first word of the name stands in";
    EXPECT_EQ(friends[0].score, 7);
    EXPECT_EQ(friends[1].id, "12");
    EXPECT_EQ(shownFirstName(friends[1]), "Bo");
    EXPECT_TRUE(readFriends(std::string_view("{ not json")).empty());
}

TEST(Rankings, RanksShareLevelsAndFillTwoColumns) {
    // Equal levels share a rank and the next level takes the following number: after two firsts
    // comes 2, not 3.
    EXPECT_EQ(levelRanks({50, 50, 40, 30, 20}), (std::vector<int>{1, 1, 2, 3, 4}));
    struct Case {
        int rows, firstColumn;
    };
    // Up to three rows stay in one column. Four split 3 and 1, and seven split 5 and 2, so the
    // columns are not simply halves.
    for (auto [rows, first] : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{7, 5}})
        EXPECT_EQ(firstColumnRows(rows), first) << rows << " rows";
}

TEST(Rankings, ThePlayerRisesToTheirProgressAndLevelsStayInRange) {
    std::vector<FriendRecord> friends{friendAt("a", 0), friendAt("me", 10), friendAt("b", 130),
                                      friendAt("c", 12)};
    // The list is changed in place: the player's 10 rises to the progress of 14, 130 drops to 120,
    // 0 rises to 1, and the highest level then comes first.
    prepareRanking(friends, Me{"me", "Sam", "Sam P"}, 14);
    std::vector<std::pair<std::string, int>> order;
    for (const auto& f : friends) order.emplace_back(f.id, f.score);
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"b", 120}, {"me", 14}, {"c", 12}, {"a", 1}}));
}

TEST(Rankings, TheShortListReachesPastThePlayerOnlyWhenItMeetsThem) {
    const Me me{"me", "Sam", "Sam P"};
    auto list = [](std::initializer_list<const char*> ids) {
        std::vector<FriendRecord> friends;
        for (const char* id : ids) friends.push_back(friendAt(id, 20));
        return friends;
    };
    // reach counts entries of the list, the player's own included. With maxRows 3 and the player
    // first, it is 4: one entry for the player and three friends.
    struct Case {
        std::vector<FriendRecord> friends;
        std::optional<int> maxRows;
        std::size_t reach;
    };
    const Case cases[] = {
        {list({"me", "a", "b", "c"}), 3, 4},       // the player first: three friends still show
        {list({"a", "b", "c", "d", "me"}), 3, 3},  // the player beyond the rows: no fourth friend
        {list({"a", "me"}), 3, 2},                 // rows lowered to the list, nothing further
        {list({"a", "me", "b"}), std::nullopt, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(shortListReach(c.friends, me, c.maxRows), c.reach);
    // Without an identity no entry is the player's, so the limit of 3 stays 3.
    EXPECT_EQ(shortListReach(list({"me", "a", "b", "c"}), std::nullopt, 3), 3u) << "signed out";
}

TEST(Rankings, ATunnelHoldsTheLevelsAboveItsLowBound) {
    std::vector<FriendRecord> friends{friendAt("a", 30), friendAt("b", 31), friendAt("c", 60),
                                      friendAt("d", 61), friendAt("me", 45)};
    std::vector<std::string> ids;
    // The low bound is outside and the high one inside: 30 and 61 fall out, 31 and 60 stay. The
    // player's 45 lies within but is left out as their own.
    for (const auto& f : friendsWithin(friends, Me{"me", "", ""}, 30, 60)) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c"}));
    // Leaving out the high bound does not mean "everything above": four scores lie over 30, yet
    // one friend comes back.
    ASSERT_EQ(friendsWithin(friends, std::nullopt, 30, std::nullopt).size(), 1u);
}

TEST(Rankings, AGiftOpensAgainOnlyAfterAWholeDay) {
    const std::chrono::seconds now{1'900'000'000};
    EXPECT_TRUE(giftOpen(std::nullopt, now));
    // Exactly 86400 seconds is still too early; one second more opens the gift.
    EXPECT_FALSE(giftOpen(now - 86400s, now));
    EXPECT_TRUE(giftOpen(now - 86401s, now));
}

TEST(Invitations, ManyFriendsSkipThoseInvitedBefore) {
    std::vector<FriendRecord> sixty, thirty;
    std::vector<std::string> invited;
    for (int i = 0; i < 60; ++i) sixty.push_back(friendAt(std::to_string(i), 1));
    for (int i = 0; i < 30; ++i) thirty.push_back(friendAt(std::to_string(i), 1));
    // The invited ids are 0, 4, 8 up to 36, ten in all and present in both lists. Sixty less ten
    // would be fifty, so the forty expected below show that the long list is shortened as well as
    // filtered.
    for (int i = 0; i < 10; ++i) invited.push_back(std::to_string(i * 4));
    EXPECT_EQ(invitationList(sixty, invited).size(), 40u);
    EXPECT_EQ(invitationList(thirty, invited).size(), 30u)
        << "with 50 friends or fewer the invited come again";
}

TEST(Brags, TiesAreCountedInTheName) {
    EXPECT_EQ(passedFriendsText("Ada", 1), "Ada");
    // The count includes the friend who is named, so 3 leaves "2 Others".
    EXPECT_EQ(passedFriendsText("Ada", 3), "Ada And 2 Others");
}

TEST(Inbox, RequestsWithoutReadableDataGetNoRow) {
    // data is JSON text inside a JSON string and is parsed a second time. A request where that
    // fails stays in the result, but without a kind.
    const auto requests = readRequests(nlohmann::json::parse(R"([
        {"id": "1", "from": {"id": "7", "name": "Ada"}, "data": "{\"type\": \"EnergySend\"}"},
        {"id": "2", "from": {"id": "8", "name": "Bo"}, "data": "{\"type\": \"EnergyRecieve\"}"},
        {"id": "3", "from": {"id": "9", "name": "Cy"}, "message": "Hi!", "data": "{\"type\": \"Chat\"}"},
        {"id": "4", "from": {"id": "9", "name": "Cy"}},
        {"id": "5", "from": {"id": "9", "name": "Cy"}, "data": "{ broken"}
    ])"));
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requestText(requests[0]), "Ada Has Asked For An Energy To Continue Playing.");
    EXPECT_EQ(requestText(requests[1]), "You've Got An Energy From Bo.");
    EXPECT_EQ(requestText(requests[2]), "Hi!");
    EXPECT_FALSE(requests[3].kind);
    EXPECT_FALSE(requests[4].kind) << "data that does not parse reads as absent";
}

TEST(CrossPromotion, TheIconNeverRepeatsTheLastProduct) {
    // The fixed seed makes the 300 draws the same on each run, enough to meet all five products
    // other than 3.
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int k = drawSpotAd(random, 3);
        EXPECT_NE(k, 3);
        seen.insert(k);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5, 6}));
    // Each product scrolls the list 160 further until its end at 440: product 4 would need 480 and
    // stops there.
    EXPECT_EQ(listScrollFor(1), 0);
    EXPECT_EQ(listScrollFor(2), 160);
    EXPECT_EQ(listScrollFor(3), 320);
    for (int k : {4, 5, 6}) EXPECT_EQ(listScrollFor(k), 440);
}

}  // namespace
}  // namespace gw
