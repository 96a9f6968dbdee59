/*
 * Instantiates templates under the scene's game root, its interface root or a root the caller
 * gives; the balloon alone gets none. For a player creature the shared MovementConfig is first
 * adjusted to the starting level, then the creature is created and set to the ground distance
 * found there. The input handler is the one object kept for reuse.
 */
#include "game/services/GameObjectsService.h"

#include "game/common/Constants.h"
#include "game/common/Extensions.h"
#include "game/config/GameConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/GameSceneReferences.h"
#include "game/services/InputHandler.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::GameObject;
using engine::Template;

InputHandler& GameObjectsService::GetInputHandler()
{
    if (!_inputHandler) {
        const Template& touchArea =
            _resourcesService.LoadResource(Constants::Paths::Common::INPUT_HANDLER, Pooling::Reuse);
        _inputHandler = touchArea.Instantiate<InputHandler>(&GameSceneReferences::UiRoot());
        // As the first child of the interface root it lies behind the screens loaded there.
        _inputHandler->Host().SetAsFirstSibling();
    }
    return *_inputHandler;
}

GameObject& GameObjectsService::LoadLevel(const Template& levelPrefab)
{
    return levelPrefab.Instantiate(&GameSceneReferences::GameRoot());
}

GameObject& GameObjectsService::SpawnPlayer(GameObject& root)
{
    const Template& creature = _resourcesService.LoadPlayerPrefab();
    // Must precede the spawn, because SpawnOnGround reads the height from the same MovementConfig.
    AdjustHeightToStartLevel(GameType::Marovane);
    return SpawnOnGround(creature, root);
}

GameObject& GameObjectsService::SpawnCrasherPlayer(GameObject& root)
{
    const Template& creature = _resourcesService.LoadCrusherPlayerPrefab();
    AdjustHeightToStartLevel(GameType::Tessivol);
    return SpawnOnGround(creature, root);
}

GameObject& GameObjectsService::SpawnCrasherSatellite(GameObject& root)
{
    // No adjustment here: the satellite takes the height that MovementConfig holds at the moment.
    const Template& creature = _resourcesService.LoadCrusherSatellitePrefab();
    return SpawnOnGround(creature, root);
}

GameObject& GameObjectsService::SpawnAnzuBalloon()
{
    return ResourcesService::LoadAnzuBalloon().Instantiate();
}

const ScreensConfig& GameObjectsService::Screens()
{
    return _resourcesService.GetScreensConfig();
}

GameObject& GameObjectsService::SpawnScreen(const Template& screen)
{
    return screen.Instantiate(&GameSceneReferences::UiRoot());
}

void GameObjectsService::AdjustHeightToStartLevel(GameType type)
{
    const GameConfig& config = _resourcesService.GetGameConfig();
    // The level is a sum: a default of 1 and a stored length level of 4 give 5.
    config.MovementConfig->AdjustHeight(config.CreatureConfig->General.DefaultLevel + TinyPlayerData::LengthLevel(),
                                        type);
}

GameObject& GameObjectsService::SpawnOnGround(const Template& creature, GameObject& root)
{
    GameObject& spawned = creature.Instantiate(&root);
    const float height = _resourcesService.GetGameConfig().MovementConfig->GroundDistance;
    // Only y changes. A creature created at (2, 0, 5) with a ground distance of 1.5 ends at (2,
    // 1.5, 5).
    spawned.SetPosition(VectorExtensions::SetY(spawned.Position(), height));
    return spawned;
}

} // namespace game
