#pragma once

// The shop, the screens that hand out prizes, and the popups.

#include "engine/scene/GameObject.h"

namespace engine {
class PreviewStage;
}

namespace game {
class RewardSlotsController;
class UIPrizeUnlockPanel;
} // namespace game

namespace content {

/// The templates that the shop's and the rewards' assets name.
void RegisterRewardSlots();
void RegisterShop();

game::RewardSlotsController& AddRewardSlots(engine::GameObject& gameplayPanelRoot);
/// Covers the rest of the panel while it is shown.
game::UIPrizeUnlockPanel& AddPrizePanel(engine::GameObject& completePanelRoot, engine::PreviewStage& stage);
void AddHatsPromoPanel(engine::GameObject& uiRoot);
/// Goes before the counters, which stay in sight over it.
void AddShop(engine::GameObject& uiRoot);

void AddWonItemPopups(engine::GameObject& uiRoot, engine::PreviewStage& stage);
void AddMenRegeneratedPopup(engine::GameObject& uiRoot);
void AddRateUsPopup(engine::GameObject& uiRoot);
void AddSettingsPopup(engine::GameObject& uiRoot);
/// The arena's chest.
void AddDoubleCurrencyPopup(engine::GameObject& uiRoot);

} // namespace content
