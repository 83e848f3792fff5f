/*
 * Promotes the program's sister products through a small animated icon, a popup of banners and a
 * full-screen picture. A product is a number from 1 to promotedProducts, and that number picks its
 * picture, link and name alike. The icon draws its product, stores it in the save and in Social,
 * and a tap opens the popup scrolled to the stored number. Taps on banners and on the full-screen
 * picture look the address up in the settings before opening it. The banner popup is returned tiny
 * and transparent, so its caller has to grow it, while the full-screen picture is returned ready
 * to be seen.
 */
#include "social/cross_promotion.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"
#include "engine/scenes/stage.h"
#include "engine/widgets/scroll_view.h"
#include "social/connection.h"
#include "social/social.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kIconSize{48.25f, 49};
constexpr Vec2 kBadgeSize{37.75f, 21};
constexpr Vec2 kCloseSize{32.5f, 35};
constexpr Vec2 kPlayNowSize{99.25f, 36.75f};

// Products count from 1 and the settings list from 0, so product 6 reads entry 5. A number outside
// the list, such as 6 when only five links are configured, gives an empty string instead of
// reading past the end.
std::string productLink(const Game& game, int product) {
    const auto& links = game.services.settings.otherProducts;
    return product >= 1 && product <= static_cast<int>(links.size()) ? links[static_cast<size_t>(product - 1)]
                                                                     : std::string();
}

// A picture that opens a product's page; the pictures of one popup share one guard.
void linkTo(Game& game, Group& parent, std::string picture, Vec2 at, Vec2 size, int product,
            std::shared_ptr<Guard> guard) {
    parent.add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = std::move(picture), .centre = at, .size = size, .pressedScale = 0.97f},
        std::move(guard), [&game, product] {
            game.playSound(Sound::tapSound);
            (void)game.services.links.open(productLink(game, product));
        });
}

// Grows from nothing: to scale 0.1 and transparent, then to full size and opaque.
void popFromNothing(DisplayObject& object, Millis step) {
    // The pieces are built hidden, so they must be made visible before the transition can show.
    // The second half starts when the first ends, and the Ref is checked because the object may
    // have been removed by then. A step of 200 ms takes 400 ms in all.
    object.setVisible(true);
    object.transition({.xScale = 0.1f, .yScale = 0.1f, .alpha = 0, .time = step})
        .then([o = Ref<DisplayObject>(object), step] {
            if (o) o->transition({.xScale = 1, .yScale = 1, .alpha = 1, .time = step});
        });
}

}  // namespace

// Redraws until the product differs from the last one, which leaves the other five equally likely.
// Without a last product, or with a stored number outside 1 to 6, the first draw stands. The loop
// relies on promotedProducts being above 1: with a single product, a repeat could never be
// avoided.
int drawSpotAd(Random& random, std::optional<int> last) {
    int k = random.uniformInt(1, promotedProducts);
    while (last && k == *last) k = random.uniformInt(1, promotedProducts);
    return k;
}

// Banners stand 150 apart with the first centred at 90, so product 3 at 390 lands at 70 after a
// scroll of 320. The content is 920 wide in a 480 view, so 440 is the furthest scroll. Products 4
// to 6 share it and appear centred at 100, 250 and 400.
float listScrollFor(int product) {
    switch (product) {
        case 2: return 160;
        case 3: return 320;
        case 4:
        case 5:
        case 6: return 440;
        default: return 0;
    }
}

void displaySpotAd(Social& social, Group& parent, std::optional<Vec2> at) {
    Game& game = social.game;
    // The saved product has to be read here before it is overwritten below, or the draw would have
    // nothing to avoid.
    const int k = drawSpotAd(game.runtime.decoration(), game.saves.gameData->lastDisplayedAd);
    social.randomSpotAd = k;
    game.saves.gameData.edit().lastDisplayedAd = k;
    // The previous icon may sit in another parent, so it is removed through Social's reference
    // before that reference is pointed at the new group.
    if (social.spotAdIcon) social.spotAdIcon->removeSelf();

    const Vec2 place = at.value_or(Vec2{480 - kIconSize.x / 2 + 5, kIconSize.y / 2 - 10});
    auto& spot = parent.add<Group>();
    social.spotAdIcon = spot;
    auto& icon = spot.add<GuardedButton>(
        ButtonLook{.label = {},
                   .picture = fmt::format("OtherGames/spotAd-{}.png", k),
                   .centre = place,
                   .size = kIconSize,
                   .pressedScale = 0.95f},
        Guard::make(game.runtime.scheduler(), 1500ms), [&game, &social, list = Ref<Group>(parent)] {
            game.playSound(Sound::tapSound);
            // The product is read from Social at the moment of the tap. The popup is built inside
            // the icon's parent, hence the check that the parent still exists.
            if (list)
                growIn(displayOtherGamesPopup(game, false, social.randomSpotAd, list.get()), 1.1f, 0.2f);
        });
    auto& badge = spot.add<Image>("OtherGames/spot-ads-bg.png", kBadgeSize);
    badge.setAnchor({0.5f, 1});
    badge.setPosition({place.x + 12, place.y - 17});
    auto& label =
        spot.add<Text>("New Games", TextStyle{"fonts/POETSENONE-REGULAR.OTF", 6, TextAlign::Center});
    label.setFillColor(kBlack);
    label.setAnchor({0.5f, 1});
    label.setPosition({badge.x(), badge.y() - 9});
    // Hidden and at scale 0 until the timers below run, so nothing flashes up during the first
    // second.
    for (DisplayObject* piece : std::initializer_list<DisplayObject*>{&icon, &badge, &label}) {
        piece->setVisible(false);
        piece->setScale(0);
    }

    auto sheet = ImageSheet::grid("image/circle_shine.png", {50, 50}, 4, {100, 100});
    auto& shine = spot.add<Sprite>(
        sheet, std::vector<SpriteSequence>{
                   {.name = "shine", .start = 1, .count = 4, .time = 500ms, .loopCount = 1}});
    shine.setSize(kIconSize);
    shine.setPosition(place);
    shine.setAlpha(0.75f);
    shine.setVisible(false);

    const Ref<DisplayObject> iconRef(icon), badgeRef(badge), labelRef(label);
    const Ref<Sprite> shineRef(shine);
    // All three pieces turn visible together, but the badge and label stay at scale 0 until their
    // own turn. The icon grows from 1000 to 1400 ms, the badge from 1200 to 1600 and the label
    // from 1400 to 1600, when the shine also starts.
    spot.after(1000ms, [iconRef, badgeRef, labelRef] {
        for (const auto& piece : {iconRef, badgeRef, labelRef})
            if (piece) piece->setVisible(true);
        if (iconRef) popFromNothing(*iconRef, 200ms);
    });
    spot.after(1200ms, [badgeRef] {
        if (badgeRef) popFromNothing(*badgeRef, 200ms);
    });
    spot.after(1400ms, [labelRef, shineRef] {
        if (labelRef) popFromNothing(*labelRef, 100ms);
        if (shineRef) shineAnimationSpotad(*shineRef);
    });
}

Group& displayOtherGamesPopup(Game& game, bool single, int leading, Group* inside) {
    Popup popup = inside ? Popup(game, "otherGamesPopup", *inside) : Popup(game, "otherGamesPopup");
    popup.backdrop(0.9f, {600, 420});
    popup.text("Games by Tarnwick", 28, kWhite, {240, 30}, "fonts/TCCEB.TTF");
    const auto links = popup.guard(1500ms);
    // Place for the list form, in the stage's top right corner. The single banner moves it to its
    // own corner, 240 + 163.5 = 403.5 across and 160 - 89.375 = 70.625 down.
    Vec2 closeAt{480 - kCloseSize.x / 2 - 4, kCloseSize.y / 2 + 4};
    if (single) {
        const int m = game.runtime.decoration().uniformInt(1, promotedProducts);
        const Vec2 bannerSize{327, 178.75f};
        const Vec2 centre{240, 160};
        linkTo(game, popup.group(), fmt::format("OtherGames/full-banner-{}.png", m), centre, bannerSize, m,
               links);
        // Product 1 has its button 100 further right, at 340 instead of 240.
        const float buttonX = m == 1 ? centre.x + 100 : centre.x;
        linkTo(game, popup.group(), "OtherGames/play-now-1.png",
               {buttonX, centre.y + bannerSize.y / 2 + 10 + kPlayNowSize.y / 2}, kPlayNowSize, m, links);
        closeAt = {centre.x + bannerSize.x / 2, centre.y - bannerSize.y / 2};
    } else {
        ScrollViewStyle strip;
        strip.size = {480, 320};
        // Wide enough for the sixth banner, whose centre is at 840 and whose right edge is at
        // 909.25. Changing this width, or the spacing below, means recalculating listScrollFor.
        strip.scrollSize = Vec2{920, 320};
        strip.verticalScrollDisabled = true;
        strip.isBounceEnabled = false;
        auto& list = popup.group().add<ScrollView>(strip);
        list.setPosition({0, 0});
        for (int k = 1; k <= promotedProducts; ++k) {
            const float width = k <= 2 ? 130 : 138.5f;
            const Vec2 at{90.f + 150.f * static_cast<float>(k - 1), 180};
            const Vec2 size{width, 180};
            linkTo(game, list.content(), fmt::format("OtherGames/banner-{}.png", k), at, size, k, links);
            linkTo(game, list.content(), "OtherGames/play-now-1.png",
                   {at.x, at.y + size.y / 2 + 10 + kPlayNowSize.y / 2}, kPlayNowSize, k, links);
        }
        if (const float lead = listScrollFor(leading); lead > 0) list.scrollToPosition({lead, 0}, 800ms);
    }
    // The close button gets a guard separate from the one the pictures share.
    popup.button({"", "image/levelcomp/close.png", closeAt, kCloseSize}, popup.guard(std::nullopt),
                 [&game, group = Ref<Group>(popup.group())] {
                     if (group) game.popups.close(*group);
                 });
    popup.group().setAlpha(0);
    return shrunk(popup.push(), 0.2f);
}

// Both a followed link and the close button end in the same close function, which takes the popup
// down first and then runs onClose, even if the group has already gone.
Group& showFullAd(Game& game, std::function<void()> onClose) {
    const int k = game.runtime.decoration().uniformInt(1, promotedProducts);
    Popup popup(game, "fullAdGroup");
    const Ref<Group> group(popup.group());
    auto close = [&game, group, onClose] {
        if (group) game.popups.close(*group);
        if (onClose) onClose();
    };
    auto& picture = popup.picture(fmt::format("image/ad/{}.png", k), {240, 160}, Vec2{480, 320});
    // The picture gets its tap handler only after half a second, while the close button is there
    // from the start.
    popup.group().after(500ms, [&game, k, close, p = Ref<Image>(picture)] {
        if (!p) return;
        swallowInput(*p);
        p->onTap = [&game, k, close](const TapEvent&) {
            if (game.app.internet) {
                (void)game.services.links.open(productLink(game, k));
                close();
            } else {
                // Without a connection the ad stays open beneath the note. The names count from 0,
                // so product 6 is named by entry 5, "Crypt Cubes".
                popIn(showAlert(game, "Note",
                                {"Be Sure To Turn On Wifi",
                                 fmt::format("To Download {}.", productNames[static_cast<size_t>(k - 1)])}));
            }
            return true;
        };
    });
    auto& closeButton = popup.group().add<GuardedButton>(
        ButtonLook{.label = {}, .picture = "image/ad/close.png", .centre = {455, 25}, .size = {35, 35}},
        popup.guard(std::nullopt), close);
    // The handler given to push triggers the close button instead of calling close directly, so
    // both routes pass through that button.
    auto& ad = popup.push([b = Ref<GuardedButton>(closeButton)] {
        if (b) b->trigger();
    });
    ad.setAlpha(1);
    return ad;
}

}  // namespace gw
