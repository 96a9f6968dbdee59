/*
 * Turns a bite report into at most one meal per victim. A bite passes only if the enemy is not too
 * big and its id is not yet in the list; then the eating behaviour runs, and the effects and the
 * caller's callback follow. A refused bite returns before all of them.
 */
#include "game/creature/behaviours/EatEnemySnakeHandler.h"

#include "game/common/Constants.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/creature/behaviours/EatEnemySnakeBehaviour.h"
#include "game/creature/sensors/IEnemySnake.h"
#include "game/creature/view/CreatureHead.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"

namespace game {

EatEnemySnakeHandler::EatEnemySnakeHandler(CreatureControllerBase& player, CreatureHead& head, VfxService& vfxService)
    : _player(player), _head(head), _vfxService(vfxService)
{}

void EatEnemySnakeHandler::SetSnakeBehaviour(IEnemySnake& snakeEnemy, int bittenPartIndex,
                                             const engine::Action& onEatSnake)
{
    const std::int64_t id = snakeEnemy.Controller().Creature().InstanceId();
    if (snakeEnemy.IsTooBig() || std::ranges::find(_swallowedSnakes, id) != _swallowedSnakes.end())
        return;
    // Recorded before the meal starts, so another report of the same creature is refused even if
    // it comes while the behaviour runs.
    _swallowedSnakes.push_back(id);

    EatEnemySnakeBehaviour behaviour(snakeEnemy.Controller(), _player, bittenPartIndex);
    behaviour.Initialize();
    behaviour.Behave();

    _vfxService->SpawnEffectToPosition(Constants::Effects::EAT_GREEN_SNAKE, _head->ForwardEffectRoot().Position())
        .Play();
    _player.PlaySelectionEffect(Selection::Good);
    if (onEatSnake)
        onEatSnake();
}

} // namespace game
