/*
 * Registers the functions that build the arena's scene, base, chest and creatures under the names
 * by which templates are spawned. The scene builder gathers references from the shared parts, the
 * interface and the loading canvases, and gives them to the bootstrapper last, when the wiring is
 * complete. Files in the arena folder go through a callback that turns a path into a builder.
 */
#include "content/arena/ArenaContent.h"

#include "content/arena/ArenaBuilder.h"
#include "content/arena/ArenaFile.h"
#include "content/arena/Signs.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/Interface.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/arena/points/CrusherRewardChest.h"
#include "game/boot/CrusherGameBootstrapper.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"

namespace content {

using engine::GameObject;
using engine::Template;

namespace {

constexpr float START_DELAY = 0.3f;
constexpr float CHEST_REACH = 1.2f;

void BuildScene(GameObject& scene)
{
    game::GameSceneReferences::Wiring references = AddSceneParts(scene);
    references.uiRoot = AddArenaInterface(scene);
    const LoadingCanvases loading = AddLoadingCanvases(scene);
    loading.staged.SetActive(true);
    // One staged canvas fills both loading roles, so hiding it for one hides it for the other.
    references.loadingCanvas = references.metaLoadingCanvas = loading.staged;
    scene.AddComponent<game::CrusherGameBootstrapper>(AddSceneReferences(scene, references, START_DELAY));
}

void BuildChest(GameObject& root)
{
    // Spawned first, because the chest's wiring below takes the animator from this model.
    GameObject& model = engine::Model::Spawn("Models/Arena/Chest", root);
    root.AddComponent<engine::SphereCollider>(CHEST_REACH).SetTrigger(true);

    GameObject& plate = AddBillboard(root, "Reward", {0, 0.45f, -1.6f}, {260, 100});
    const IconLabel amount = AddAmountPill(plate, "Amount", {}, "Gem");
    GameObject& blob = AddHint(root, "Blob", {0, 3.3f, 0}, "", "Alert");
    blob.SetActive(false);
    root.AddComponent<game::CrusherRewardChest>({
        .collisionHandler = root.AddComponent<game::CollisionHandler>(),
        .gemsAmount = amount.label,
        .tutorialArrow = AddHint(root, "TutorialArrow", {0, 4.6f, 0}, "OPEN IT!", "Gift"),
        .blob = blob,
        .animator = model.GetComponent<engine::Animator>(),
    });
}

} // namespace

void RegisterArena()
{
    Template::Register(std::string("Scenes/") + game::Constants::Scenes::CRUSHER, BuildScene);
    Template::Register("Arena/Base", BuildArenaBase);
    Template::Register("Arena/Chest", BuildChest);
    Template::RegisterFolder("Arenas/", [](const std::string& path) -> Template::Builder {
        // The capture loads the file when the builder is made, not when it runs, so roots built by
        // the same builder share one ArenaFile.
        return [file = engine::Assets::Load<ArenaFile>(path)](GameObject& root) { BuildArena(root, *file); };
    });
    RegisterStickmen();
    RegisterArenaCreatures();
}

} // namespace content
