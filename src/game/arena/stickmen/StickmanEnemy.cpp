/*
 * Ties a stickman's parts together: the agent and movement config fetched on creation, the player
 * given by Init, the state machine driven each frame, and the place it holds in a container. The
 * states reach all of these through it. TakePlace sets the container and index that the walk home
 * relies on, and CleanLinksOnEatEnemy undoes the link.
 */
#include "game/arena/stickmen/StickmanEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/EnemyContainer.h"
#include "game/arena/stickmen/CrusherFood.h"
#include "game/config/GameConfig.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {
/// The animator's triggers, by StickManAnimationState.
constexpr std::array<std::string_view, 5> ANIMATION_STATES{"Idle", "Idle_2", "Tired", "Run", "PanicRun"};
} // namespace

void StickmanEnemy::OnCreate()
{
    _agent = Host().RequireComponent<engine::NavMeshAgent>();
    _movementConfig = Service<ResourcesService>().GetGameConfig().CrusherMovementConfig;
}

void StickmanEnemy::Init(CrusherCreaturePlayer* player)
{
    _player = player;
    _stateMachine.Idle();
}

void StickmanEnemy::OnUpdate()
{
    // The states dereference the player, so they must not run without one.
    if (_player)
        _stateMachine.Update();
}

void StickmanEnemy::TakePlace(EnemyContainer& container, int placeIndex)
{
    _spawnZone = container;
    _spawnPlaceIndex = placeIndex;
    container.Occupy(placeIndex);
}

void StickmanEnemy::CleanLinksOnEatEnemy()
{
    // A second call finds no container and does nothing.
    if (!_spawnZone)
        return;
    // The level is reached through the container, so this has to precede clearing _spawnZone.
    std::erase(_spawnZone->LevelController()->Enemies(), this);
    _spawnZone->RemoveEnemy(*this);
    _spawnZone = nullptr;
}

void StickmanEnemy::SetAnimatorState(StickManAnimationState state) const
{
    // Clears them all so that a trigger still pending from an earlier state cannot compete with
    // the new one.
    for (const std::string_view trigger : ANIMATION_STATES)
        _wiring.animator->ResetTrigger(trigger);
    // The enum's value is the index, so the enum and the array must keep the same order: Run is 3
    // and picks "Run".
    _wiring.animator->SetTrigger(ANIMATION_STATES.at(static_cast<std::size_t>(state)));
}

std::unique_ptr<INodesScaleEffect> StickmanEnemy::GetScaleEffect(CreatureType type, float creatureLength) const
{
    return _wiring.food->GetNodeScaleEffect(type, creatureLength);
}

} // namespace game
