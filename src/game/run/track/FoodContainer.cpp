/*
 * Refills a food spot whenever the player is spawned while the component is enabled. OnCreate
 * fetches the service whose event OnEnable subscribes to.
 */
#include "game/run/track/FoodContainer.h"

#include "game/common/Extensions.h"
#include "game/config/CreatureFoodConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/PlayerService.h"

namespace game {

void FoodContainer::OnCreate()
{
    _playerService = Service<PlayerService>();
}

void FoodContainer::OnEnable()
{
    _subscriptions.Add(_playerService->OnPlayerSpawned.Subscribe(this, &FoodContainer::OnPlayerSpawned_Handler));
}

void FoodContainer::OnDisable()
{
    _subscriptions.Clear();
}

void FoodContainer::OnPlayerSpawned_Handler()
{
    // Clearing comes before the lookup, so a creature with no entry or no food prefab leaves the
    // spot empty.
    TransformEx::Clear(Host());
    const CreatureFoodConfig::FoodData* entry = (*_wiring.foods)[TinyPlayerData::SelectedCreatureName()];
    if (entry && entry->Food)
        entry->Food.Instantiate(&Host());
}

} // namespace game
