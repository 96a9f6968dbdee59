/*
 * Runs one shop cell from locked to selected. Picking an owned item saves the choice, updates the
 * live player if there is one, and raises a shared event on which the enabled cells redraw their
 * selection. An unlock can be split in two: Reserve registers the purchase while the cell still
 * looks locked, and Purchase later lifts the reservation and picks the item.
 */
#include "game/ui/shop/UIShopItemView.h"

#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/PlayerService.h"
#include "game/services/ShopController.h"

namespace game {

namespace {

/// Null while the game quits, when an unlock that was under way is still granted but there is no creature to dress.
PlayerService* LivePlayerService()
{
    return engine::Application::IsQuitting() ? nullptr : TryService<PlayerService>();
}

void SelectCreature(const ShopItemCreatureConfig& creature)
{
    if (creature.ID == TinyPlayerData::SelectedCreatureName())
        return;
    // The choice is saved before the player is looked up, so it holds even when there is nobody to
    // respawn.
    TinyPlayerData::SetSelectedCreatureName(creature.ID);
    if (PlayerService* players = LivePlayerService())
        players->RespawnPlayer(creature);
}

void ToggleHat(const ShopHatItemConfig& hat)
{
    // This must be read before the saved name is overwritten, as it decides between taking off and
    // putting on. Picking the worn hat again removes it, while picking a different one mounts that
    // one.
    const bool wasWorn = hat.ID == TinyPlayerData::SelectedHatName();
    TinyPlayerData::SetSelectedHatName(wasWorn ? "" : hat.ID);

    const PlayerService* players = LivePlayerService();
    CreaturePlayer* player = players ? players->Player() : nullptr;
    CreaturePlayerController* wearer = player ? player->CreatureController() : nullptr;
    if (!wearer)
        return;
    if (wasWorn)
        wearer->RemoveHat();
    else
        wearer->MountToHead(hat);
}

} // namespace

void UIShopItemView::OnEnable()
{
    _subscriptions.Add(OnPicked.Subscribe(this, &UIShopItemView::RefreshView));
}

void UIShopItemView::OnDisable()
{
    _subscriptions.Clear();
}

void UIShopItemView::Init(std::shared_ptr<ShopItemConfig> item)
{
    if (!item) {
        engine::Log::Error("Provided shop config ({}) is null.", Host().Name());
        return;
    }
    _config = std::move(item);
    _shopController = ShopController::Instance();
    Host().SetName(_config->ID);
    _wiring.icon->SetSprite(_config->Icon);
    _wiring.lockIcon->SetColor(_wiring.normal);
    RefreshView();
}

bool UIShopItemView::IsPurchased() const
{
    // A reserved item counts as not owned here, which keeps the lock showing and makes G_Pick
    // ignore taps. The config test comes first because the controller is set only together with a
    // config.
    return _config && !_isReserved && _shopController->IsPurchased(*_config);
}

void UIShopItemView::RefreshView()
{
    const bool isOwned = IsPurchased();
    _wiring.activeView->SetActive(isOwned);
    _wiring.lockedview->SetActive(!isOwned);
    _wiring.selectionView->SetActive(isOwned && (_config->ID == TinyPlayerData::SelectedHatName() ||
                                                 _config->ID == TinyPlayerData::SelectedCreatureName()));
}

void UIShopItemView::G_Pick()
{
    if (!IsPurchased())
        return;
    if (const auto* creature = dynamic_cast<const ShopItemCreatureConfig*>(_config.get()))
        SelectCreature(*creature);
    else if (const auto* hat = dynamic_cast<const ShopHatItemConfig*>(_config.get()))
        ToggleHat(*hat);
    // Raised for a config of neither type too, and after the choice is saved, since the cells
    // compare themselves with the saved names.
    OnPicked.Raise(*_config);
}

void UIShopItemView::Reserve()
{
    _isReserved = true;
    _shopController->Purchase(_config, GiftProgressReset::IfLastGift);
}

void UIShopItemView::Purchase()
{
    // The reservation is cleared before G_Pick, which would otherwise take the item for locked and
    // return. The controller is called only if Reserve hasn't done so, so one unlock isn't
    // registered twice.
    if (!std::exchange(_isReserved, false))
        _shopController->Purchase(_config, GiftProgressReset::IfLastGift);
    G_Pick();
}

void UIShopItemView::BlinkLockIcon()
{
    engine::Sequence(this)
        .Append(engine::CanvasTween::Tint(*_wiring.lockIcon, _wiring.highLight, 0.1f))
        .Append(engine::CanvasTween::Tint(*_wiring.lockIcon, _wiring.normal, 0.1f));
}

} // namespace game
