#include "game/creature/sensors/EnemySnakeTrigger.h"

#include "engine/physics/Physics.h"
#include "game/run/enemies/CreatureEnemyController.h"
#include "game/run/enemies/SnakeEnemy.h"

namespace game {

void EnemySnakeTrigger::OnUpdate()
{
    std::array<engine::Collider*, 10> hits{};
    const engine::Vector3 halfExtents = _wiring.overlapBox * (_wiring.raycastRoot->WorldScale().x / 2);
    const int count = engine::Physics::OverlapBox(Position + Host().Forward() * _wiring.zoneZShift, halfExtents,
                                                  Host().Rotation(), _wiring.layerMask, hits);
    if (count == 0)
        return;

    const engine::GameObject* part = &hits.front()->Host();
    for (const engine::Collider* hit : std::span(hits.begin(), hits.begin() + count))
        if (hit->Host().Position().z <= part->Position().z)
            part = &hit->Host();

    if (SnakeEnemy* enemy = part->Parent() ? part->Parent()->GetComponent<SnakeEnemy>() : nullptr)
        OnTriggered.Raise(*enemy, enemy->Controller().Model().FindPartIndex(part));
    if (SnakeEnemy* enemy = part->GetComponent<SnakeEnemy>())
        OnTriggered.Raise(*enemy, 0);
}

} // namespace game
