/*
 * Owns one creature controller and ties it to the component's life. Run takes the controller,
 * subscribes to it, initialises it and dresses it; after that the update calls are forwarded to it
 * until OnDisable disposes of it. Until Run is called there is no controller, so the forwarding
 * methods do nothing.
 */
#include "game/arena/creature/CrusherCreature.h"

#include "game/arena/creature/CrusherCreatureControllerBase.h"
#include "game/config/ShopItemConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"
#include "game/services/ShopController.h"

namespace game {

CrusherCreature::CrusherCreature() = default;
CrusherCreature::~CrusherCreature() = default;

const GameConfig& CrusherCreature::LoadGameConfig()
{
    return Service<ResourcesService>().GetGameConfig();
}

void CrusherCreature::Run(std::unique_ptr<CrusherCreatureControllerBase> controller)
{
    _creatureControllerBase = std::move(controller);
    _subscriptions.Add(_creatureControllerBase->OnCreatureDied.Subscribe(this, &CrusherCreature::CreatureDiedHandler));
    _creatureControllerBase->OnCreatureLevelChanged.Subscribe(this, &CrusherCreature::CreatureLevelChangedHandler);
    // The handlers are in place before Init, because Init already sets the starting level.
    // Dressing comes after it, once the body and limbs are initialised.
    _creatureControllerBase->Init();
    WearShopItems();
}

void CrusherCreature::WearShopItems()
{
    const ShopController* shop = ShopController::Instance();
    if (!shop)
        return;
    // Hat and skin are looked up separately, so one can be worn without the other.
    if (const auto hat = shop->TryGetPurchasedItem<ShopHatItemConfig>(TinyPlayerData::SelectedHatName()))
        _creatureControllerBase->MountToHead(*hat);
    if (const auto skin = shop->TryGetPurchasedItem<ShopItemCreatureConfig>(TinyPlayerData::SelectedCreatureName()))
        _creatureControllerBase->SetMaterial(skin->MaterialsConfig);
}

void CrusherCreature::OnUpdate()
{
    if (_creatureControllerBase)
        _creatureControllerBase->Update();
}

void CrusherCreature::OnLateUpdate()
{
    if (_creatureControllerBase)
        _creatureControllerBase->LateUpdate();
}

void CrusherCreature::OnDisable()
{
    if (_creatureControllerBase) {
        _subscriptions.Clear();
        _creatureControllerBase->Dispose();
    }
}

void CrusherCreature::CreatureDiedHandler()
{
    // Listeners hear of the death while the component still exists; the player uses this to drop a
    // dead satellite from its list.
    OnPlayerDied.Raise();
    DestroyComponent();
}

} // namespace game
