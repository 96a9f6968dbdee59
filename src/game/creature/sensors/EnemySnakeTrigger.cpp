/*
 * Checks a box ahead of the creature on each update, picks one body part among the hits and
 * reports its enemy with the part's index.
 */
#include "game/creature/sensors/EnemySnakeTrigger.h"

#include "engine/physics/Physics.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/creature/sensors/IEnemySnake.h"

namespace game {

void EnemySnakeTrigger::OnUpdate()
{
    std::array<engine::Collider*, 10> hits{};
    // Halved because the overlap takes half extents: at scale 1 a width of 0.2 becomes 0.1.
    const engine::Vector3 halfExtents = _wiring.overlapBox * (_wiring.raycastRoot->WorldScale().x / 2);
    const int count = engine::Physics::OverlapBox(Position + Host().Forward() * _wiring.zoneZShift, halfExtents,
                                                  Host().Rotation(), _wiring.layerMask, hits);
    if (count == 0)
        return;

    const engine::GameObject* part = &hits.front()->Host();
    // The lowest world z wins, and on a tie the later hit.
    for (const engine::Collider* hit : std::span(hits.begin(), hits.begin() + count))
        if (hit->Host().Position().z <= part->Position().z)
            part = &hit->Host();

    // A body part finds its enemy on its parent; a hit on the enemy's own object counts as index
    // 0.
    if (IEnemySnake* enemy = part->Parent() ? part->Parent()->GetComponent<IEnemySnake>() : nullptr)
        OnTriggered.Raise(*enemy, enemy->Controller().Model().FindPartIndex(part));
    if (IEnemySnake* enemy = part->GetComponent<IEnemySnake>())
        OnTriggered.Raise(*enemy, 0);
}

} // namespace game
