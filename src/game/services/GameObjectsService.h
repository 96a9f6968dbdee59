#pragma once

#include "game/common/Enums.h"
#include "game/config/ScreensConfig.h"
#include "game/hub/IService.h"

namespace game {

class AnzuBalloonController;
class CreaturePlayer;
class CrusherCreaturePlayer;
class CrusherCreatureSatellite;
class InputHandler;
class ResourcesService;

/// Creates levels, creatures and screens from their templates, each in its place.
class GameObjectsService : public engine::Object, public IService {
public:
    explicit GameObjectsService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    /// The touch area behind the whole interface, created on first use.
    InputHandler& GetInputHandler();

    /// Under the game root.
    engine::GameObject& LoadLevel(const engine::Template& levelPrefab);
    /// The selected creature, at the height that suits its starting level.
    CreaturePlayer& SpawnPlayer(engine::GameObject& root);
    CrusherCreaturePlayer& SpawnCrasherPlayer(engine::GameObject& root);
    CrusherCreatureSatellite& SpawnCrasherSatellite(engine::GameObject& root);
    AnzuBalloonController& SpawnAnzuBalloon();

    /// A screen of the screens configuration, under the interface's root.
    template<class TScreenType>
    TScreenType& LoadScreen()
    {
        const engine::Template& screen = Screens().GetScreenByType<TScreenType>();
        return SpawnScreen(screen).RequireComponent<TScreenType>();
    }

private:
    const ScreensConfig& Screens();
    static engine::GameObject& SpawnScreen(const engine::Template& screen);
    void AdjustHeightToStartLevel(GameType type);
    engine::GameObject& SpawnOnGround(const engine::Template& creature, engine::GameObject& root);

    ResourcesService& _resourcesService;
    engine::Ref<InputHandler> _inputHandler;
};

} // namespace game
