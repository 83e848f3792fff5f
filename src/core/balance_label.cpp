/*
 * Shows the wallet's present balance as centred text, then rewrites it on WalletChanged with the
 * amount the event carries for this currency. The listener is bound to the label's lifetime,
 * because its handler holds a plain reference to the label.
 */
#include "core/balance_label.h"

#include "core/game.h"
#include "engine/base/format.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/group.h"

namespace gw {

namespace {
constexpr const char* tuunelFont = "tuunel";
}

engine::BitmapText& addBalanceLabel(Game& game, engine::Group& parent, Currency currency, engine::Vec2 at,
                                    float scale) {
    auto& label = parent.add<engine::BitmapText>(
        tuunelFont, engine::formatNumber(game.wallet.balance(currency)), engine::TextAlign::Center);
    label.setPosition(at);
    label.setScale(scale);
    game.runtime.events().listen(
        [&label, currency](const WalletChanged& e) {
            label.setText(engine::formatNumber(currency == Currency::coins ? e.coins : e.gems));
        },
        label.lifetime());
    return label;
}

}  // namespace gw
