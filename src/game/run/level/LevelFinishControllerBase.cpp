/*
 * Arms the finish line while the component is enabled and turns the player's first crossing into
 * the start of the finish. OnEnable subscribes to the finish trigger, and FinishEnter_Handler ends
 * that subscription, lengthens the body and hands over to the derived class through
 * StartFinishMechanics. Triggers added with OnFirstEntry work in the same one-shot way, and
 * OnDisable drops both kinds.
 */
#include "game/run/level/LevelFinishControllerBase.h"

#include "game/common/CollisionHandler.h"
#include "game/config/CreatureConfig.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"

namespace game {

engine::GameObject& LevelFinishControllerBase::FinishPoint() const
{
    return _finishHandler->Host();
}

void LevelFinishControllerBase::OnEnable()
{
    _finishEntry.Add(_finishHandler->OnEnterTrigger.Subscribe(this, &LevelFinishControllerBase::FinishEnter_Handler));
}

void LevelFinishControllerBase::OnDisable()
{
    _finishEntry.Clear();
    _firstEntries.clear();
}

void LevelFinishControllerBase::OnFirstEntry(CollisionHandler& trigger, engine::Action action)
{
    _firstEntries[&trigger].Add(
        trigger.OnEnterTrigger.Subscribe(this, [this, &trigger, action = std::move(action)](engine::Collider& other) {
            if (!IsPlayer(other))
                return;
            _firstEntries.erase(&trigger);
            action();
        }));
}

// The subscription goes first, so another collider of the same creature cannot start the finish
// twice. The nodes are added before StartFinishMechanics, which therefore starts with the full
// body, and listeners hear of the crossing last.
void LevelFinishControllerBase::FinishEnter_Handler(engine::Collider& other)
{
    CreaturePlayer* player = IsPlayer(other);
    if (!player)
        return;
    _finishEntry.Clear();
    _player = player;
    AddRequiredNodes(*player);
    StartFinishMechanics(*player);
    RaiseOnFinishLineEnterEvent();
}

CreaturePlayer* LevelFinishControllerBase::IsPlayer(const engine::Collider& collider)
{
    return CreaturePlayer::Of(collider);
}

void LevelFinishControllerBase::AddRequiredNodes(CreaturePlayer& creaturePlayer)
{
    CreaturePlayerController& controller = *creaturePlayer.CreatureController();
    CreatureModel& model = controller.Model();
    model.ForceAddNodes(true);

    // The first level's nodes are left out on purpose: the finishes are tuned to this shorter length.
    const int required =
        (controller.Level().CurrentSnakeLevel() - 1) * controller.GetCreatureConfig()->LengthForOneLevel();
    // At level 5 with 3 nodes a level, 12 are required, so a body of 10 gets 2 more. At level 1
    // nothing is required, and a longer body is never cut.
    if (const int missing = required - model.NodesCount(); missing > 0)
        model.AddNodesFromEnd(missing);
}

} // namespace game
