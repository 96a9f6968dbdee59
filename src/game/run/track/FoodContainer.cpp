#include "game/run/track/FoodContainer.h"

#include "game/common/Extensions.h"
#include "game/config/CreatureFoodConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/PlayerService.h"
#include "game/services/ServicesHubBase.h"

namespace game {

void FoodContainer::OnCreate()
{
    _playerService = Service<PlayerService>();
}

void FoodContainer::OnEnable()
{
    _playerService->OnPlayerSpawned.Subscribe(this, &FoodContainer::OnPlayerSpawned_Handler);
}

void FoodContainer::OnDisable()
{
    if (_playerService)
        _playerService->OnPlayerSpawned.Unsubscribe(this);
}

void FoodContainer::OnPlayerSpawned_Handler()
{
    TransformEx::Clear(Host());
    const CreatureFoodConfig::FoodData* entry = (*_wiring.foods)[TinyPlayerData::SelectedCreatureName()];
    if (entry && entry->Food)
        entry->Food.Instantiate(&Host());
}

} // namespace game
