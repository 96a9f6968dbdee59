/*
 * Builds the end of the pillars run: a runway, the boss in its ring, and the wiring for the
 * mini-game between them. BuildBossPlatform sets up the scenery first, then the boss with its
 * controllers, and last gathers triggers, coil path, camera and reward in one
 * BossPlatformController. Most places are offsets from BOSS_PLACE, so changing it takes ring,
 * boss, coil, reward, camera and rear torches along. The runway, its end step, the front torches
 * and the two triggers have their own z and stay behind.
 */
#include "content/pillars/BossPlatform.h"

#include "content/levels/Finish.h"
#include "content/levels/Piece.h"
#include "content/pillars/PillarRows.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/CollisionHandler.h"
#include "game/run/finish_path/FinishPath.h"
#include "game/run/finish_path/ScrewPathElement.h"
#include "game/run/level/MoneyParticles.h"
#include "game/run/pillars/BossAnimationController.h"
#include "game/run/pillars/BossPlatformController.h"
#include "game/run/pillars/BossStatesController.h"
#include "game/run/pillars/EnableByDistance.h"

namespace content {

using engine::GameObject;
using engine::Model;
using engine::Vector3;

namespace {

// The platform is 27 long, so 5 of it lie behind this point. A move along z has to agree with
// BOSS_PLATFORM_LENGTH and RUNWAY_LENGTH.
constexpr Vector3 BOSS_PLACE{0, 0, 22};
constexpr float RING_HEIGHT = 0.08f;
/// About as far as a creature gets in the slow motion of a mini-game that is left to run out.
constexpr float RUNWAY_LENGTH = 18;

/// The runway ends at an unseen step, where a creature waits if the mini-game is still on.
void AddRunway(GameObject& root)
{
    AddPillarsGround(root, 0, RUNWAY_LENGTH);
    // The box is 1 long, so the extra 0.5 puts its front face exactly where the runway's ground
    // stops, at z = 18. It is 4 high around y = 0 and thus stands 2 above the surface, and its
    // width of 14 leaves no way around it.
    GameObject& step = root.CreateChild("RunwayEnd", {0, 0, RUNWAY_LENGTH + 0.5f});
    step.SetLayer(game::LayerType::Ground);
    step.AddComponent<engine::BoxCollider>(Vector3(2 * Road::WIDTH, 4, 1));
}

void AddTorches(GameObject& root)
{
    // One component switches all six flames, so their objects are collected here before it is
    // added.
    game::EnableByDistance::Wiring flames{.distance = 70};
    // These are the places on the right. Multiplying by a side of -1 flips x alone, so (3.9, 0, 6)
    // also gives (-3.9, 0, 6).
    for (const Vector3& place : {Vector3(3.9f, 0, 6), Vector3(3.9f, 0, 14), BOSS_PLACE + Vector3(3.4f, 0, 2.8f)}) {
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& flame =
                Model::Spawn("Models/Pillars/Torch", root, place * Vector3(side, 1, 1)).Require("Flame");
            flame.AddComponent<engine::ParticleSystem>("Effects/Pillars/Flame");
            flames.objectsToEnable.emplace_back(flame);
        }
    }
    root.AddComponent<game::EnableByDistance>(std::move(flames));
}

GameObject& AddBoss(GameObject& root)
{
    // The stand takes the place on top of the ring and the half turn, so the boss's own local
    // transform is not touched here.
    GameObject& stand = root.CreateChild("BossStand", BOSS_PLACE + Vector3(0, RING_HEIGHT, 0));
    stand.SetLocalEulerAngles({0, 180, 0});
    GameObject& boss = Model::Spawn("Models/Pillars/Boss", stand);
    boss.AddComponent<game::BossStatesController>();
    boss.AddComponent<game::BossAnimationController>();

    // An event of a clip plays the effect of the same name, at the part of that name.
    for (const std::string name : {"Sweat", "Stomp", "Knockout"})
        boss.Require(name).AddComponent<engine::ParticleSystem>("Effects/Pillars/" + name);
    // A new event in a clip needs its name in the loop above and a part of that name in the model,
    // because the handler looks up both the part and its particle system by the event's name.
    boss.RequireComponent<engine::Animator>().OnAnimationEvent.Subscribe(boss, [&boss](const std::string& name) {
        boss.Require(name).RequireComponent<engine::ParticleSystem>().Play();
    });
    return boss;
}

/// Up the boss's belly, so that the head comes to rest in front of it.
game::FinishPath& AddCoil(GameObject& root)
{
    // The coil begins 0.5 above the platform's surface. Its 2.78 turns make about 1001 degrees,
    // which is two full turns and 281 degrees more. Where the head ends up therefore depends on
    // the start angle and the turn count together, and a change to one calls for a look at the
    // other.
    GameObject& coil = root.CreateChild("Coil", BOSS_PLACE + Vector3(0, 0.5f, 0));
    coil.AddComponent<game::ScrewPathElement>({.radius = 1.9f,
                                               .startPointAngle = -40,
                                               .verticalStep = 0.85f,
                                               .turnCount = 2.78f,
                                               .direction = game::RotationDirection::CounterClockwise});
    return coil.AddComponent<game::FinishPath>({.elements = {coil}});
}

game::MoneyParticles& AddReward(GameObject& root)
{
    // This point is 3.5 nearer the start than the boss, at (0, 4.2, 18.5). It is a child of the
    // root and not of the boss, so the boss's animation does not carry it along.
    GameObject& mouth = root.CreateChild("Reward", BOSS_PLACE + Vector3(0, 4.2f, -3.5f));
    return mouth.AddComponent<game::MoneyParticles>({
        .moneyPrefab = engine::Template("Coin", [](GameObject& coin) { Model::Build("Models/Pillars/Coin", coin); }),
        .settings = {.ParticlesCount = 20,
                     .GenerationPoint = mouth,
                     .GenerationSpreadCoefficient = 1.4f,
                     .LaunchDelay = 0.04f,
                     .PhasesDelay = 0.02f,
                     .JumpHeight = 4,
                     .MinJumpHeightCoeff = 0.7f,
                     .JumpDuration = 0.45f,
                     .FallOffset = 0.8f,
                     .FallDuration = 0.35f,
                     .FallEase = engine::Ease::InOutQuad,
                     .ToCounterDuration = 4},
    });
}

} // namespace

void BuildBossPlatform(GameObject& root)
{
    Model::Spawn("Models/Pillars/Runway", root);
    Model::Spawn("Models/Pillars/Ring", root, BOSS_PLACE);
    AddRunway(root);
    AddTorches(root);

    GameObject& boss = AddBoss(root);
    GameObject& camera =
        AddFinishCamera(root, BOSS_PLACE + Vector3(1.2f, 5.8f, -12.5f), BOSS_PLACE + Vector3(0, 3.7f, 0), 0.9f);
    // The boss must be complete by now, since its two controllers are fetched from it here. The
    // boss trigger covers z from 1 to 3 and the angry trigger 10 to 12, so a creature running up
    // meets them in that order, and both before the runway's end at 18.
    root.AddComponent<game::BossPlatformController>({
        .bossTrigger = AddZoneAcrossRoad(root.CreateChild("BossTrigger", {0, 0, 1}), 2),
        .bossFinishPath = AddCoil(root),
        .bossAnimator = boss.RequireComponent<game::BossAnimationController>(),
        .camera = camera.RequireComponent<engine::VirtualCamera>(),
        .bossAngryTrigger = AddZoneAcrossRoad(root.CreateChild("AngryTrigger", {0, 0, 10}), 2),
        .moneyParticles = AddReward(root),
        .bossStatesController = boss.RequireComponent<game::BossStatesController>(),
        .openMouthDelay = 0.6f,
    });
}

} // namespace content
