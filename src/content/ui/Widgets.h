#pragma once

// Larger pieces that several screens have. Each is a child of `parent`.

#include "content/ui/Kit.h"
#include "game/ui/widgets/MultiplyMiniGame.h"
#include "game/ui/widgets/UIProgressWidth.h"
#include "game/ui/widgets/UIUpgradeView.h"

namespace content {

inline constexpr engine::Vector2 UPGRADE_CARD_SIZE{330, 350};

/// An upgrade's card, all of which is one button: called `name` for coins, and `name` + "Ad" for a rewarded ad.
/// Put the view's component on `host`.
struct UpgradeCard {
    engine::GameObject& host;
    game::UIUpgradeView::Wiring wiring;
};
UpgradeCard AddUpgradeCard(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, std::string title, std::string_view icon,
                           std::string_view currencyIcon = "Coin");

/// An arc of five multipliers, 860 wide, with `position` at the middle one. Fills in the rest of `wiring`.
game::MultiplyMiniGame& AddMultiplierDial(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                                          game::MultiplyMiniGame::Wiring wiring);

/// A bar along which the creature's head moves toward a goal. Put the bar's component on `host`.
struct ProgressTrack {
    engine::GameObject& host;
    game::UIProgressWidth::Wiring wiring;
};
ProgressTrack AddProgressTrack(engine::GameObject& parent, const engine::Place& place, std::string_view goalIcon);

/// An amount on a dark pill, with its icon over the left end.
IconLabel AddAmountPill(engine::GameObject& parent, std::string name, const engine::Place& place,
                        std::string_view icon);

/// A square button with a large icon and a caption over its lower edge.
KitButton AddMenuButton(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                        Tone tone, std::string caption, std::string_view icon);

} // namespace content
