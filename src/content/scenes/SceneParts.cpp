/*
 * Builds the objects and rules that the modes' scenes share, apart from their interface.
 * Registration sets the contact matrix and registers two prefabs under the names that
 * AddSceneParts later wires. A scene then calls AddSceneParts, completes the returned wiring, and
 * passes it through AddSceneReferences to get what its bootstrapper needs.
 */
#include "content/scenes/SceneParts.h"

#include "engine/assets/Assets.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/EventSystem.h"
#include "engine/physics/Physics.h"
#include "game/common/Constants.h"
#include "game/common/Enums.h"
#include "game/config/ShopConfig.h"
#include "game/services/AddressableCoroutineService.h"
#include "game/services/ShopController.h"
#include "sdk/core/Halvoren.h"

namespace content {

using engine::GameObject;
using engine::Template;
using game::LayerType;

namespace {

// Registration and wiring both use these constants, so the names cannot drift apart.
constexpr char COROUTINE_RUNNER[] = "Prefabs/Common/CoroutineRunner";
constexpr char EVENT_SYSTEM[] = "Prefabs/Common/EventSystem";

/// All layers touch but these.
void SetContactMatrix()
{
    using engine::Physics;
    // The three rules agree wherever they meet: a SnakePart paired with Ground or SnakePreview is
    // switched off from either side, so the order of the layers does not matter.
    for (const LayerType layer : engine::EnumValues<LayerType>()) {
        // Behind its head a body only gets cut: it eats nothing and passes no gate.
        Physics::SetLayersTouch(LayerType::SnakePart, layer, layer == LayerType::Obstacles);
        // The ground is found by casts, and the shop's creatures are only looked at.
        Physics::SetLayersTouch(LayerType::Ground, layer, false);
        Physics::SetLayersTouch(LayerType::SnakePreview, layer, false);
    }
    // Crowds ignore their own kind.
    for (const LayerType layer : {LayerType::Food, LayerType::Weapon, LayerType::StickmanEnemy})
        Physics::SetLayersTouch(layer, layer, false);
}

} // namespace

void RegisterSceneParts()
{
    SetContactMatrix();
    Template::Register(COROUTINE_RUNNER, [](GameObject& root) { root.AddComponent<game::CoroutineRunnerService>(); });
    Template::Register(EVENT_SYSTEM, [](GameObject& root) { root.AddComponent<engine::EventSystem>(); });
}

game::GameSceneReferences::Wiring AddSceneParts(GameObject& scene)
{
    scene.CreateChild("Shop").AddComponent<game::ShopController>(
        {engine::Assets::Load<game::ShopConfig>(game::Constants::Paths::Configs::SHOP_CONFIG)});
    GameObject& camera = scene.CreateChild("MainCamera");
    camera.AddComponent<engine::Camera>();
    // A braced list is evaluated from left to right, so the game root is created before the
    // loading runner. The camera was added above, ahead of its brain.
    return {.gameRoot = scene.CreateChild("GameRoot"),
            .cameraBrain = camera.AddComponent<engine::CameraBrain>(),
            .addressableCoroutineService =
                scene.CreateChild("AddressableCoroutineService").AddComponent<game::AddressableCoroutineService>(),
            .coroutineRunnerPrefab = Template(COROUTINE_RUNNER),
            .eventSystemPrefab = Template(EVENT_SYSTEM)};
}

game::BootstrapperBase::Wiring AddSceneReferences(GameObject& scene, game::GameSceneReferences::Wiring references,
                                                  float startDelay)
{
    // The references are moved into their component, so the wiring must be complete before this
    // call. The component exists by the time the caller adds the bootstrapper, because this result
    // is that bootstrapper's argument.
    return {.gameSceneReferences = scene.AddComponent<game::GameSceneReferences>(std::move(references)),
            .startDelay = startDelay,
            .halvorenSDKPrefab = Template(sdk::Halvoren::TEMPLATE)};
}

} // namespace content
