/*
 * Presents a won item and, on a claim, stores it as the selected one. Claiming and declining both
 * end in OnHide, which runs the completion callback, so the game goes on whichever the player
 * chooses. Initialize has to come before the popup is shown.
 */
#include "game/ui/popups/WonItemPopups.h"

#include "engine/canvas/Image.h"
#include "game/config/ShopItemConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/rewards/RewardBase.h"
#include "game/ui/shop/CreaturePreview.h"

namespace game {

void WonItemPopup::SetItem(std::string id, engine::Action onComplete)
{
    _itemId = std::move(id);
    _onComplete = std::move(onComplete);
}

void WonItemPopup::OnHide()
{
    PopupRewardBase::OnHide();
    // Taken out before it runs, so that it may set up the next item without that item's callback
    // being lost.
    if (const engine::Action onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

void WonItemPopup::OnDisable()
{
    // Dropped unrun when the popup is disabled before it was hidden.
    _onComplete = nullptr;
    PopupRewardBase::OnDisable();
}

void WonHatPopup::Initialize(const HatReward& reward, engine::Action onComplete)
{
    SetItem(reward.HatConfig->ID, std::move(onComplete));
    _wiring.hatIcon->SetSprite(reward.Icon);
}

void WonHatPopup::Claim()
{
    TinyPlayerData::SetSelectedHatName(ItemId());
    Hide();
}

void WonCreaturePopup::Initialize(const ShopItemCreatureConfig& creature, engine::Action onComplete)
{
    SetItem(creature.ID, std::move(onComplete));
    // Created ahead of OnShow, which styles the preview only if there is one.
    CreatureUIPreviewController::Instance()->CreateCreature(creature.ID);
}

void WonCreaturePopup::OnShow()
{
    WonItemPopup::OnShow();
    CreatureUIPreviewController& stage = *CreatureUIPreviewController::Instance();
    if (CreaturePreviewController* preview = stage.CreaturePreview()) {
        preview->SetOutlineColor(engine::Color::Black);
        preview->InitValue(1);
    }
    stage.Host().SetActive(true);
}

void WonCreaturePopup::OnHide()
{
    // The stage goes dark before the base runs the completion callback; in the other order it
    // would darken a creature that the callback has just put on show.
    if (CreatureUIPreviewController* stage = CreatureUIPreviewController::Instance())
        stage->Host().SetActive(false);
    WonItemPopup::OnHide();
}

void WonCreaturePopup::Claim()
{
    TinyPlayerData::SetSelectedCreatureName(ItemId());
    Hide();
}

} // namespace game
