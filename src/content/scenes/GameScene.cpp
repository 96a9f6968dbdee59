#include "content/scenes/GameScene.h"

#include "content/scenes/SceneParts.h"
#include "content/ui/Interface.h"
#include "game/boot/GameBootstrapper.h"
#include "game/common/Constants.h"
#include "game/player/TinyPlayerData.h"

namespace content {

namespace {

/// Seconds that the loading screen stays once the SDK has started and the level is ready: none, since the player came
/// for the menu.
constexpr float START_DELAY = 0;

void BuildGameScene(engine::GameObject& scene)
{
    game::GameSceneReferences::Wiring references = AddSceneParts(scene);
    scene.CreateChild("PlayerData").AddComponent<game::TinyPlayerData>();

    references.uiRoot = AddGameInterface(scene);
    const LoadingCanvases loading = AddLoadingCanvases(scene);
    references.loadingCanvas = loading.plain;
    references.metaLoadingCanvas = loading.staged;

    scene.AddComponent<game::GameBootstrapper>(AddSceneReferences(scene, references, START_DELAY));
}

} // namespace

void RegisterGameScene()
{
    engine::Template::Register(std::string("Scenes/") + game::Constants::Scenes::GAME, BuildGameScene);
}

} // namespace content
