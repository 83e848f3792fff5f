// The social screens in the running game: the review request and the sign-in prompt as the
// level-complete popup reaches them, the friend rankings' energy gifts, the inbox, the picture
// cache against a real server on loopback, and the cross-promotion.
#include "core/events.h"
#include "core/popup_kit.h"
#include "engine/desktop/curl_http.h"
#include "social/connection.h"
#include "social/cross_promotion.h"
#include "social/game_service.h"
#include "social/inbox.h"
#include "social/invitations.h"
#include "social/rankings.h"
#include "social/result_prompts.h"
#include "social/review.h"
#include "social/share.h"
#include "social/sharing.h"
#include "social/social.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::TouchPhase;
using engine::Vec2;
using engine::testing::httpAnswer;
using engine::testing::LoopbackServer;

// Runs each test in a freshly launched game whose opened links are collected instead of followed.
// Network state, sign-in and touches are driven through the helpers, and the popup stack is read
// back by name to see what a step opened or left behind.
class SocialScreensTest : public testing::GameFixture {
protected:
    void SetUp() override {
        // Set before launch(), so the run has it from its start. Returning true reports the
        // address as opened.
        openLink = [this](const std::string& address) {
            links.push_back(address);
            return true;
        };
        launch();
        // The privacy screen of a first launch would stand over everything the tests tap. A test
        // that launches again and then taps has to decline it again.
        game().consent.decline(game());
        runFor(100ms);
    }

    // Looked up on each call because launch() starts another run; a reference kept across it would
    // point into the old one.
    Social& social() { return run->app.social(); }
    // A tick follows each phase, so the press and the release reach the game in separate frames,
    // as from a finger.
    void tap(Vec2 at) {
        runtime().touch(TouchPhase::Began, 0, at);
        tick();
        runtime().touch(TouchPhase::Ended, 0, at);
        tick();
    }
    std::vector<std::string> popups() { return game().popups.names(); }
    // Changing the reachability is not enough by itself: checkInternet() makes the game take
    // notice at once, before the next step of the test.
    void setOnline(bool on) {
        reachability->set(on);
        game().checkInternet();
    }
    // Writes the stored identity directly, with no network answer. Its id, 1000, is the sender
    // under which the energy gifts are looked up below. isLoggedin is a separate flag and is not
    // touched here.
    void signIn() { game().app.meInfo = R"({"id": "1000", "first_name": "Sam", "name": "Sam Player"})"; }

    std::vector<std::string> links;
};

// The buttons that show in a display tree, hidden parents hiding theirs.
int buttonsShown(const engine::DisplayObject& object) {
    // Returning before the children are visited is what makes a hidden group count as zero,
    // whatever it holds.
    if (!object.isVisible()) return 0;
    int shown = dynamic_cast<const GuardedButton*>(&object) ? 1 : 0;
    // Not an alternative to the line above: an object that is both a button and a group counts
    // itself and then its children.
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (int i = 0; i < group->numChildren(); ++i) shown += buttonsShown(group->child(i));
    return shown;
}

TEST_F(SocialScreensTest, NextAsksForAReviewAfterLevels12And27OnlineUntilAccepted) {
    struct Case {
        int level;
        bool online;
        bool asks;
    };
    for (auto [level, on, asks] : {Case{12, true, true}, Case{27, true, true}, Case{12, false, false},
                                   Case{13, true, false}, Case{22, true, false}}) {
        setOnline(on);
        // Counts calls of the continuation that leads to the next level. It must run exactly once
        // per Next: at once when nothing is asked, or after the prompt has closed.
        int wentOn = 0;
        promptBeforeNextLevel(game(), level, [&] { ++wentOn; });
        const std::string where = "level " + std::to_string(level) + (on ? " online" : " offline");
        EXPECT_EQ(popups(), asks ? std::vector<std::string>{"rateUs"} : std::vector<std::string>{}) << where;
        EXPECT_EQ(wentOn, asks ? 0 : 1) << where;
        if (asks) {
            game().popups.back();
            runFor(300ms);
            EXPECT_EQ(wentOn, 1) << where;
        }
    }
    game().saves.kpData.edit().rateUsCount = true;
    setOnline(true);
    int wentOn = 0;
    promptBeforeNextLevel(game(), 12, [&] { ++wentOn; });
    EXPECT_EQ(wentOn, 1);
    // Once accepted, rateUs() builds nothing and returns null, so a caller has to check before
    // using the result.
    EXPECT_EQ(rateUs(game()), nullptr);
    EXPECT_TRUE(popups().empty());
}

TEST_F(SocialScreensTest, AcceptingTheRequestRecordsItOpensTheStoreAndGoesOn) {
    setOnline(true);
    int wentOn = 0;
    // Showing the popup fully at once spares the wait for its entrance, so the taps can follow
    // directly.
    rateUs(game(), [&] { ++wentOn; })->setAlpha(1);
    EXPECT_EQ(popups(), std::vector<std::string>{"rateUs"});
    EXPECT_TRUE(game().app.popupFlag);
    tap({240, 257});
    tap({240, 257});  // a second tap while the first is under way does nothing
    runFor(200ms);
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(popups().empty());
    EXPECT_FALSE(game().app.popupFlag);
    // Comparing the whole list also proves that the second tap opened no second page.
    EXPECT_EQ(links, std::vector<std::string>{game().services.settings.storePages.main});
    // Read back from the saved file, not from memory. The flag is stored as the number 1; a JSON
    // true would not compare equal to it.
    EXPECT_EQ(jsonOf("kp-data.txt")["rateUsCount"], 1);
}

TEST_F(SocialScreensTest, AnOfflineAcceptLeavesOnlyTheConnectionErrorOnTheStack) {
    setOnline(false);
    int wentOn = 0;
    rateUs(game(), [&] { ++wentOn; })->setAlpha(1);
    tap({240, 257});
    runFor(400ms);
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(popups(), std::vector<std::string>{"connectionErrorScreen"});
    // The player still goes on, but an accept that could not reach the store is not recorded, so
    // the request can come again.
    EXPECT_FALSE(game().saves.kpData->rateUsCount);
    tap({240, 205});
    runFor(100ms);
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(links.empty());
}

TEST_F(SocialScreensTest, ClosingTheRequestResumesAndGoesOnByButtonAndByBackKey) {
    setOnline(true);
    for (bool byBackKey : {false, true}) {
        int wentOn = 0, resumed = 0;
        // Declared after the counter and inside the loop, so the listener ends before the counter
        // it refers to, and the second round does not count through the first round's listener.
        engine::Lifetime listening;
        game().runtime.events().listen([&](const Resume&) { ++resumed; }, listening);
        rateUs(game(), [&] { ++wentOn; })->setAlpha(1);
        if (byBackKey) {
            EXPECT_TRUE(game().popups.back());
        } else {
            tap({398, 62});
        }
        runFor(300ms);
        EXPECT_EQ(wentOn, 1) << (byBackKey ? "back key" : "button");
        EXPECT_EQ(resumed, 1);
        EXPECT_TRUE(popups().empty());
        EXPECT_FALSE(game().saves.kpData->rateUsCount);
    }
}

TEST_F(SocialScreensTest, TheSignInPromptComesOfflineOncePerLevelInARun) {
    // Which prompt Next opens after `level`, closed at once by the back key.
    auto promptAfter = [&](int level) {
        int wentOn = 0;
        promptBeforeNextLevel(game(), level, [&] { ++wentOn; });
        // The name has to be read before the back key takes the popup off the stack. An empty text
        // stands for no prompt.
        const std::string shown = popups().empty() ? "" : popups().back();
        if (!shown.empty()) game().popups.back();
        runFor(100ms);
        EXPECT_EQ(wentOn, 1) << "level " << level;
        EXPECT_TRUE(popups().empty());
        return shown;
    };
    setOnline(true);
    EXPECT_EQ(promptAfter(22), "") << "online, never on the network";
    setOnline(false);
    EXPECT_EQ(promptAfter(22), "googlesignin");
    EXPECT_EQ(promptAfter(22), "") << "once a run";
    EXPECT_EQ(promptAfter(23), "");
    EXPECT_EQ(promptAfter(51), "googlesignin") << "the run keeps levels, not a flag";
    // Level 51 was prompted just above, so the record of prompted levels is emptied to make it
    // eligible again. Being signed in then turns the prompt into googleplus.
    game().app.GooglePlus.clear();
    game().app.loggedIntoGC = true;
    EXPECT_EQ(promptAfter(51), "googleplus");
}

TEST_F(SocialScreensTest, SignInLaterGoesOnByTextArrowAndBackKey) {
    setOnline(false);
    for (int way = 0; way < 3; ++way) {
        int wentOn = 0;
        // All three passes use level 22 within one run. Without this the second and third would
        // get no prompt, and the run would go on before any way of leaving was tried.
        game().app.GooglePlus.clear();
        promptBeforeNextLevel(game(), 22, [&] { ++wentOn; });
        runFor(600ms);
        EXPECT_TRUE(game().app.popupFlag);
        if (way == 0) tap({228, 262});
        if (way == 1) game().popups.back();
        if (way == 2) tap({228 + 60, 262});  // the arrow stands right of the text
        runFor(100ms);
        EXPECT_EQ(wentOn, 1) << "way " << way;
        EXPECT_FALSE(game().app.popupFlag);
        EXPECT_TRUE(popups().empty());
    }
}

TEST_F(SocialScreensTest, WithNoGameServiceTheSignInFailsThroughItsHandler) {
    setOnline(true);
    popIn(googlesignin(game()));
    runFor(600ms);
    tap({240, 205});
    EXPECT_EQ(popups(), std::vector<std::string>{"googlesignin"}) << "the cover is gone at once";
    // The failure arrives later than the tap: the cover goes first, then the alert opens above the
    // prompt. Two back keys are therefore needed, one for each.
    runFor(600ms);
    EXPECT_EQ(popups(), (std::vector<std::string>{"googlesignin", "showAlert"}));
    EXPECT_FALSE(game().app.loggedIntoGC);
    game().popups.back();
    runFor(100ms);
    game().popups.back();
    runFor(100ms);
    EXPECT_TRUE(popups().empty()) << "nothing covers the prompt any more: the back key leaves it";

    // Offline, the same button stops at the connection error instead of trying the sign-in.
    setOnline(false);
    popIn(googlesignin(game()));
    runFor(600ms);
    tap({240, 205});
    EXPECT_EQ(game().popups.top(), "connectionErrorScreen");
}

TEST_F(SocialScreensTest, AGiftIsStoredAndHonouredForADay) {
    setOnline(true);
    signIn();
    // Maya's level 50 puts her above the signed-in player's 10, so the first row, and its gift
    // button, is hers.
    const std::vector<FriendRecord> friends{{"2001", "Maya L", "Maya", "", 50},
                                            {"1000", "Sam P", "Sam", "", 10}};
    // The sums give the point (213, 87), on the gift button of the first row.
    const Vec2 firstGift{10 + 135 + 68, 62 + 25};
    // Closes whatever is open before building a new ranking, so the tap meets a button made from
    // the gift time now stored and not one left from the last opening.
    auto openRanking = [&] {
        while (!popups().empty()) game().popups.close(*game().popups.find(*game().popups.top()));
        friendsRanking(social(), friends).setAlpha(1);
        runFor(100ms);
    };

    openRanking();
    tap(firstGift);
    // The tap just notes whom the gift is for. The database is written when the answer "success"
    // comes in, and either answer clears the note.
    EXPECT_EQ(social().rankingGift.friendId, "2001");
    afterSendRequest(social(), "success");
    EXPECT_EQ(game().db.lastEnergyRequest("1000", "2001"), game().deviceSeconds());
    EXPECT_TRUE(social().rankingGift.friendId.empty());

    launch();  // the gift lives in the player database, beyond the run
    game().consent.decline(game());
    setOnline(true);
    // The identity is held by the run and went with the old one, while the gift time is stored
    // under both ids and is found again once the player is signed in.
    signIn();
    openRanking();
    tap(firstGift);
    EXPECT_TRUE(social().rankingGift.friendId.empty()) << "after a restart the gift is still spent";

    clock.advance(86400s);
    openRanking();
    tap(firstGift);
    EXPECT_TRUE(social().rankingGift.friendId.empty()) << "exactly a day later the gift is still spent";

    clock.advance(1s);
    openRanking();
    tap(firstGift);
    EXPECT_EQ(social().rankingGift.friendId, "2001");
    afterSendRequest(social(), "cancelled");
    EXPECT_TRUE(social().rankingGift.friendId.empty());
    // The stamp is still the first gift's, 86400 + 1 seconds ago: a cancelled request neither
    // renews nor removes it.
    EXPECT_EQ(game().db.lastEnergyRequest("1000", "2001"), game().deviceSeconds() - 86401s)
        << "nothing stored";
}

TEST_F(SocialScreensTest, TheViewAllCoverGoesAfterTwoSecondsEvenWhenTheRankingWentFirst) {
    // The reference turns false once the cover is removed, so it can be checked after the object
    // is gone.
    const engine::Ref<engine::Group> cover(spinnerCover(game().popups.layer(), 0.5f));
    friendsRanking(social(), {{"2001", "Maya L", "Maya", "", 50}}, cover).setAlpha(1);
    runFor(100ms);
    ASSERT_TRUE(game().popups.back());  // the ranking goes at once; the cover holds every touch
    // Together with the 100 ms above this makes 1600 ms, short of the two seconds. The next 600 ms
    // reach 2200 ms, past them.
    runFor(1500ms);
    EXPECT_TRUE(cover);
    runFor(600ms);
    EXPECT_FALSE(cover) << "a cover left behind would hold the stage for good";
}

TEST_F(SocialScreensTest, AcceptedEnergyStopsAtAFullStore) {
    // One below the full store of 10: the first gift fills it and the second, though accepted too,
    // adds nothing.
    game().wallet.setEnergy(9);
    const auto requests = readRequests(nlohmann::json::parse(R"([
        {"id": "a", "from": {"id": "2001", "name": "Maya"}, "data": "{\"type\": \"EnergyRecieve\"}"},
        {"id": "b", "from": {"id": "2002", "name": "Bo"}, "data": "{\"type\": \"EnergyRecieve\"}"}
    ])"));
    runtime().scenes().showOverlay(inboxPopupScene, {.isModal = true, .params = InboxParams{requests, {}}});
    runFor(100ms);
    tap({360, 87});
    runFor(800ms);
    tap({360, 87});  // the second row has moved up into the first one's place
    runFor(800ms);
    EXPECT_EQ(game().wallet.energy(), 10);
}

TEST_F(SocialScreensTest, ASentEnergyIsRecordedAndClosesTheInbox) {
    setOnline(true);
    signIn();
    const auto requests = readRequests(nlohmann::json::parse(R"([
        {"id": "a", "from": {"id": "2001", "name": "Maya"}, "data": "{\"type\": \"EnergySend\"}"}
    ])"));
    auto openInbox = [&] {
        runtime().scenes().showOverlay(inboxPopupScene,
                                       {.isModal = true, .params = InboxParams{requests, {}}});
        runFor(100ms);
    };
    openInbox();
    tap({360, 87});
    // The test gives the answer the network would have brought. A failure re-enables the button,
    // which the second tap relies on.
    social().answerInbox("failed");
    runFor(700ms);
    EXPECT_FALSE(game().db.lastEnergyRequest("1000", "2001")) << "a failed send stores nothing";
    tap({360, 87});  // given back at once
    social().answerInbox("success");
    EXPECT_EQ(game().db.lastEnergyRequest("1000", "2001"), game().deviceSeconds());
    runFor(1000ms);
    EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "")
        << "the row slid away and the inbox closed";

    // Kept so that a second write would show: sixty seconds later it would store a stamp 60 higher
    // than this one.
    const auto sent = game().deviceSeconds();
    clock.advance(60s);
    openInbox();
    tap({360, 87});  // within the day the button is spent and takes no tap
    social().answerInbox("success");
    EXPECT_EQ(game().db.lastEnergyRequest("1000", "2001"), sent);
}

TEST_F(SocialScreensTest, ARowCanBeDismissedRightAfterItsSend) {
    setOnline(true);
    signIn();
    const auto requests = readRequests(nlohmann::json::parse(R"([
        {"id": "a", "from": {"id": "2001", "name": "Maya"}, "data": "{\"type\": \"EnergySend\"}"}
    ])"));
    runtime().scenes().showOverlay(inboxPopupScene, {.isModal = true, .params = InboxParams{requests, {}}});
    runFor(100ms);
    const auto& view = runtime().scenes().overlay()->view();
    EXPECT_EQ(buttonsShown(view), 3) << "SEND, dismiss and close";
    tap({360, 87});  // SEND, waiting for its answer
    // No answer has been given to the send, so the row is dismissed while its request is still
    // pending.
    tap({446, 75});  // dismiss
    runFor(800ms);
    EXPECT_EQ(buttonsShown(view), 1) << "the row is gone";
}

TEST_F(SocialScreensTest, OnlyTheFirstAcceptedInvitationPays) {
    setOnline(true);
    game().app.isLoggedin = true;
    std::vector<FriendRecord> friends{{"2001", "Maya L", "Maya", "", 1}, {"2002", "Bo D", "Bo", "", 1}};
    for (int round = 0; round < 2; ++round) {
        int done = 0;
        inviteFriendsList(
            social(), [&] { ++done; }, InviteOrigin::level);
        receiveInviteFriends(social(), friends);
        // Stands for the player's choice in the list: the first round invites 2001, the second
        // 2002. Both are recorded as invited, but the coins at the end equal a single payment.
        social().pendingInvites = {friends[static_cast<std::size_t>(round)].id};
        answerInviteFriends(social(), "success");
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(popups().empty());
    }
    EXPECT_EQ(game().wallet.coins(), invitationCoins);
    EXPECT_EQ(game().saves.kpData->invitedFriends, (std::vector<std::string>{"2001", "2002"}));
}

TEST_F(SocialScreensTest, AnEmptyInvitationListHoldsNoTouchOnceLeft) {
    for (bool byBackKey : {false, true}) {
        int done = 0;
        inviteFriendsList(
            social(), [&] { ++done; }, InviteOrigin::level);
        receiveInviteFriends(social(), {});
        runFor(100ms);
        if (byBackKey) {
            EXPECT_TRUE(game().popups.back());
        } else {
            tap({452, 30});  // the list's spinner is gone with nobody to wait for: the close takes it
        }
        runFor(100ms);
        EXPECT_EQ(done, 1) << (byBackKey ? "back key" : "button");
        EXPECT_TRUE(popups().empty());
        // The review request serves as a probe: its close button can take the tap only if the
        // invitation list left no cover over the stage.
        setOnline(true);
        rateUs(game())->setAlpha(1);
        tap({398, 62});  // nothing is left over the stage to swallow it
        runFor(300ms);
        EXPECT_TRUE(popups().empty()) << (byBackKey ? "back key" : "button");
    }
}

TEST_F(SocialScreensTest, PicturesComeFromTheWebIntoTheCacheAndNowhereElse) {
    LoopbackServer server([](const std::string& request) -> std::optional<std::string> {
        // The space after the path belongs to the match, so a longer path starting the same way
        // gets the 404.
        if (request.starts_with("GET /pictures/2001 ")) return httpAnswer(200, "picture bytes");
        return httpAnswer(404, "none");
    });
    // The run takes its downloader from here, so the game is launched again after it is set.
    makePictureDownload = [](const fs::path& temporary) {
        return std::make_unique<engine::CurlPictureDownload>(temporary);
    };
    launch();
    // The download runs in real time, so ticks alternate with short sleeps. After 300 rounds,
    // about 1.5 seconds of sleeping, it gives up and the size check that follows fails instead of
    // hanging.
    auto deliverUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            tick();
            std::this_thread::sleep_for(5ms);
        }
    };
    std::vector<std::optional<std::string>> results;
    auto record = [&](std::optional<std::string> path) { results.push_back(std::move(path)); };
    // Ties the callbacks to this scope; they write into results, which is declared earlier and so
    // outlives it.
    engine::Lifetime owner;
    social().pictures.fetch("2001", server.url("/pictures/2001"), record, owner);
    deliverUntil([&] { return results.size() == 1; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], cachedPicturePath("2001"));
    EXPECT_EQ(bytesOf("../2001.png"), "picture bytes") << "kept in the temporary directory";
    social().pictures.fetch("2001", server.url("/pictures/2001"), record, owner);
    EXPECT_EQ(results.size(), 2u) << "a cached picture is reported at once";
    EXPECT_EQ(server.requests().size(), 1u);

    // The directory above the temporary one is where an id starting with "../" would land. The
    // process id keeps the name apart from other runs.
    const fs::path outside = temp.path().parent_path();
    const std::string escape = "gw-escape-" + std::to_string(::getpid());
    // The address is good in this loop, so a refusal can come from the id alone. The next loop
    // turns it round: a plain, uncached id with addresses that are not web addresses.
    for (const std::string& id : std::vector<std::string>{"../" + escape, escape + "/x", "..", "", "a\\b"})
        social().pictures.fetch(id, server.url("/pictures/2001"), record, owner);
    for (const char* address :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "/pictures/2001", ""})
        social().pictures.fetch("3001", address, record, owner);
    runFor(100ms);
    // Two pictures delivered, five ids and five addresses refused: 2 + 5 + 5. A refusal still
    // calls back, with no path, so no caller is left waiting.
    EXPECT_EQ(results.size(), 12u);
    for (std::size_t i = 2; i < results.size(); ++i) EXPECT_FALSE(results[i]) << i;
    EXPECT_EQ(server.requests().size(), 1u) << "nothing hostile reaches the network";
    EXPECT_FALSE(fs::exists(outside / (escape + ".png")));
    EXPECT_FALSE(fs::exists(temp.path() / "3001.png"));
}

TEST_F(SocialScreensTest, TheOtherGamesIconNeverRepeatsAndItsPopupClosesByBackKey) {
    auto& view = runtime().scenes().current()->view();
    displaySpotAd(social(), view);
    // The product shown is saved, and the next draw excludes it. Copying the number matters, since
    // the second call overwrites the saved one.
    const int first = *game().saves.gameData->lastDisplayedAd;
    displaySpotAd(social(), view);
    EXPECT_NE(*game().saves.gameData->lastDisplayedAd, first);
    EXPECT_EQ(social().randomSpotAd, *game().saves.gameData->lastDisplayedAd);

    runFor(1700ms);  // the icon has popped in
    // Works out to about (461, 14.5), near the top right corner of the 480 wide stage.
    const Vec2 icon{480 - 48.25f / 2 + 5, 49.f / 2 - 10};
    tap(icon);
    tap(icon);
    runFor(300ms);
    EXPECT_EQ(popups(), std::vector<std::string>{"otherGamesPopup"}) << "two taps open one popup";
    EXPECT_TRUE(game().popups.back());
    runFor(50ms);
    EXPECT_TRUE(popups().empty());
}

TEST_F(SocialScreensTest, APaidTwitterTaskShowsItsRowDoneFromThenOn) {
    setOnline(true);
    const int coins = game().wallet.coins();
    auto openOverlay = [&] {
        runtime().scenes().showOverlay(twitterScene, {.isModal = true});
        runFor(600ms);
        return buttonsShown(runtime().scenes().overlay()->view());
    };
    EXPECT_EQ(openOverlay(), 3) << "follow, post and close";
    tap({355, 130});  // follow
    runFor(1100ms);
    EXPECT_EQ(game().wallet.coins(), coins + socialTaskCoins);
    EXPECT_EQ(buttonsShown(runtime().scenes().overlay()->view()), 2) << "the follow row turned to done";
    // The overlay is closed and built anew, so the missing follow button must come from what was
    // recorded, not from the view that was just changed.
    runtime().scenes().hideOverlay();
    runFor(600ms);
    EXPECT_EQ(openOverlay(), 2);
}

TEST_F(SocialScreensTest, SharingHandsMailToTheSystemAndNeedsTheNetwork) {
    setOnline(false);
    social().share.email();
    social().share.twitter("hello");
    // Each refused share opens its own error, hence the same name twice.
    EXPECT_EQ(popups(), (std::vector<std::string>{"connectionErrorScreen", "connectionErrorScreen"}));
    EXPECT_TRUE(links.empty());

    setOnline(true);
    social().share.email("Try this", "<p>Saws &amp; zombies</p>");
    ASSERT_EQ(links.size(), 1u);
    // The HTML body becomes plain text before it is encoded: the tags go, the closing p leaves a
    // line break (%0A), and the entity turns into an ampersand, written %26 so that it does not
    // start another field of the link.
    EXPECT_EQ(links[0], "mailto:?subject=Try%20this&body=Saws%20%26%20zombies%0A");
    testing::Console console;
    social().share.twitter("hello");  // the shipped settings hold no keys: nothing leaves
    EXPECT_NE(console.take().find("no consumer key"), std::string::npos);
    EXPECT_EQ(links.size(), 1u);
}

TEST_F(SocialScreensTest, TheFirstHomeOfARunShowsOneBannerAndLaterHomesNone) {
    ASSERT_FALSE(game().saves.inAppData->showSpotAd) << "the seeding clears it for each run";
    promoteAtHome(game());
    runFor(300ms);
    EXPECT_EQ(popups(), std::vector<std::string>{"otherGamesPopup"});
    EXPECT_TRUE(game().popups.back());
    runFor(50ms);
    // The first call has set the flag that the next one reads, so the same call now opens no
    // popup.
    promoteAtHome(game());
    runFor(300ms);
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(jsonOf("inAppdata.txt")["showSpotAd"] == 1);
}

}  // namespace
}  // namespace gw
