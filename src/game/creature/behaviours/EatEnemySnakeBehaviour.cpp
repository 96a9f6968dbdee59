/*
 * Lets the player's creature swallow an enemy: it cuts the victim if the bite was near the head,
 * passes on levels, sends a bulge down the eater and starts the suction. The cut comes first
 * because the gain, the speed and the bulge all depend on what is left of the victim.
 */
#include "game/creature/behaviours/EatEnemySnakeBehaviour.h"

#include "game/config/CreatureConfig.h"
#include "game/config/GameConfig.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/creature/ScaleTrigger.h"
#include "game/creature/behaviours/SuctionSnakeBehaviour.h"
#include "game/creature/model/NodesScaleEffect.h"
#include "game/creature/movement/SuctionSnakeMovement.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"
#include "game/services/VibrationService.h"

namespace game {

void EatEnemySnakeBehaviour::Behave()
{
    CreatureModel& victim = _enemyController.Model();
    CreatureModel& eater = _playerController.Model();
    const CreatureConfig& victimConfig = *_enemyController.GetCreatureConfig();

    // A bite near the head gets only the front part, and the fewer levels that are left in it.
    if (victim.GetAbsoluteNodeLength(_bittenPartIndex) < victimConfig.Eating.PartialBitePercent)
        _enemyController.Slice(_bittenPartIndex);

    ScaleTrigger& gain = _enemyController.Creature().RequireComponent<ScaleTrigger>();
    gain.Init(_playerController.Level());
    // Init has left the change in the trigger, and a meal always gives at least one level.
    gain.RefreshLevel(std::max(gain.LevelToAdd(), 1));
    // The growth is queued before the bulge is added, so it has this swallow to travel with.
    gain.Execute({.putToQueue = true});

    const float speed = victimConfig.GetSuctionSpeed(victim.Length());
    const float bulge = Service<ResourcesService>().GetGameConfig().CreatureConfig->Effect.DefaultSwallowEffectScale;
    eater.AddNodesScaleEffect(std::make_shared<SwallowScaleEffect>(BodyFraction(speed, eater.Length()), bulge,
                                                                   BodyFraction(victim.Length(), eater.Length())));
    // The vibration lasts as long as the suction takes: a length of 12 at speed 4 is 3 seconds.
    Service<VibrationService>().ContinuousVibrate(VibrationPlaceType::EatEnemySnake, victim.Length() / speed);

    _enemyController.Movement().SetMovementModifier(
        std::make_shared<SuctionSnakeMovement>(_playerController.Creature()));
    SuctionSnakeBehaviour suction(Service<ICoroutineRunnerService>(), _enemyController);
    _enemyController.SetBehavior(suction);
}

} // namespace game
