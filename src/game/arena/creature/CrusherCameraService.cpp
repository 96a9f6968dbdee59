/*
 * Keeps the arena's camera fitted to the Capacity level. Init listens for upgrades and for level
 * loads, both of which end in AdjustToLevel, and Dispose drops the listeners and halts a blend in
 * progress. LevelCamera looks the camera up again on each call.
 */
#include "game/arena/creature/CrusherCameraService.h"

#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/config/CamerasConfig.h"
#include "game/config/GameConfig.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"

namespace game {

void CrusherCameraService::Init()
{
    _camerasConfig = _resourcesService.GetGameConfig().CrusherCamerasConfig;
    if (!_camerasConfig->ShouldAutoAdjustCamera)
        return;
    _subscriptions.Add(
        CrusherUpgradesConfig::RequireSetting(CrusherUpgrades::Capacity)
            .OnLevelChanged.Subscribe(this, [this](int level) { AdjustToLevel(level, CameraMove::Blended); }));
    // A level that has just loaded takes the saved Capacity level with no blend; only an upgrade
    // is blended.
    _subscriptions.Add(_levelsMangerService.OnLevelLoaded.Subscribe(
        this, [this] { AdjustToLevel(TinyPlayerData::GetLevel(CrusherUpgrades::Capacity), CameraMove::AtOnce); }));
}

void CrusherCameraService::Dispose()
{
    _subscriptions.Clear();
    StopBlend();
}

engine::VirtualCamera* CrusherCameraService::LevelCamera() const
{
    const CrusherLevelController* level = _levelsMangerService.CurrentLevelController();
    // Null while there is no current level.
    return level ? level->LevelCamera() : nullptr;
}

} // namespace game
