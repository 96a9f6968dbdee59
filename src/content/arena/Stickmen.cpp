/*
 * Registers a template for each enemy type that builds a stickman from its entry in one settings
 * file. BuildStickman gives the root its model, trigger, navigation agent and animator and passes
 * the settings on to the enemy component.
 */
#include "content/arena/ArenaContent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/arena/stickmen/CrusherFood.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/common/Enums.h"
#include "game/config/CrusherEnemiesConfig.h"

namespace content {

using engine::GameObject;

namespace {

struct StickmanSettings {
    std::string model;
    int bones = 1;
    float fleeDistance = 3;
    float speed = 3;
    float radius = 0.4f;
    game::CrusherFood::Wiring food;

    void Read(engine::RecordReader& read)
    {
        // The model and the food must be given; the other fields keep the defaults above if left
        // out.
        read.Required("model", model);
        read("bones", bones);
        read("fleeDistance", fleeDistance);
        read("speed", speed);
        read("radius", radius);
        read.Required("food", food);
    }
};

void BuildStickman(GameObject& root, game::EnemyType type)
{
    const auto all = engine::Assets::Load<std::map<game::EnemyType, StickmanSettings>>("Configs/Stickmen");
    // Refers into the map that all holds, so all has to outlive it. at() throws for a type that
    // has no entry.
    const StickmanSettings& settings = all->at(type);

    engine::Model::Build(settings.model, root);
    root.SetLayer(game::LayerType::StickmanEnemy);
    // A trigger reports overlaps without pushing. With the default radius of 0.4 it spans heights
    // from 0.05 to 0.85.
    root.AddComponent<engine::SphereCollider>(settings.radius, engine::Vector3(0, 0.45f, 0)).SetTrigger(true);
    // They never follow the creature onto the base.
    root.AddComponent<engine::NavMeshAgent>({.speed = settings.speed,
                                             .radius = settings.radius,
                                             .areaMask = 1 << engine::NavMesh::GetAreaFromName("Walkable")});
    root.AddComponent<game::StickmanEnemy>({
        .enemyType = type,
        .food = root.AddComponent<game::CrusherFood>(settings.food),
        .bonesCount = settings.bones,
        .minDistance = settings.fleeDistance,
        .animator = root.AddComponent<engine::Animator>(
            engine::Assets::Load<engine::AnimatorController>("Animations/Stickman")),
    });
}

} // namespace

void RegisterStickmen()
{
    // Each template keeps its own copy of type, because the loop may be over by the time it
    // builds.
    for (const game::EnemyType type : engine::EnumValues<game::EnemyType>())
        engine::Template::Register("Arena/Stickman/" + engine::NameOf(type),
                                   [type](GameObject& root) { BuildStickman(root, type); });
}

} // namespace content
