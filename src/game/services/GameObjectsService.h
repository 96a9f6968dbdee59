#pragma once

#include "game/common/Enums.h"
#include "game/config/ScreensConfig.h"
#include "game/hub/IService.h"

namespace game {

class InputHandler;
class ResourcesService;

/// Creates levels, creatures and screens from their templates, each in its place. A creature or balloon comes back as
/// its object, from which the mode that asked for it takes the component it knows.
class GameObjectsService : public engine::Object, public IService {
public:
    explicit GameObjectsService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    /// The touch area behind the whole interface, created on first use.
    InputHandler& GetInputHandler();

    /// Under the game root.
    engine::GameObject& LoadLevel(const engine::Template& levelPrefab);
    /// The selected creature, at the height that suits its starting level.
    engine::GameObject& SpawnPlayer(engine::GameObject& root);
    engine::GameObject& SpawnCrasherPlayer(engine::GameObject& root);
    engine::GameObject& SpawnCrasherSatellite(engine::GameObject& root);
    engine::GameObject& SpawnAnzuBalloon();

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
