/*
 * Probes a box ahead of the raycast root and reports a push direction and contact point when the
 * collider found, or its parent, is a pushing obstacle.
 */
#include "game/creature/sensors/SnakeObstaclesTrigger.h"

#include "engine/physics/Physics.h"
#include "game/creature/sensors/IObstacle.h"

namespace game {

using engine::Vector3;

namespace {

const IObstacle* PushingObstacleOn(const engine::GameObject* object)
{
    const IObstacle* obstacle = object ? object->GetComponent<IObstacle>() : nullptr;
    return obstacle && obstacle->CanPushFromMe() ? obstacle : nullptr;
}

} // namespace

void SnakeObstaclesTrigger::OnUpdate()
{
    const Vector3 probe = _wiring.raycastRoot->Position() + Host().Forward() * _wiring.detectionDistance;
    // Only the root's x scale counts. At a scale of 2 the default box gets half extents of 1, 0.5
    // and 0.3.
    const Vector3 halfExtents = _wiring.overlapBox * (_wiring.raycastRoot->WorldScale().x / 2);
    engine::Collider* exciter = nullptr;
    if (engine::Physics::OverlapBox(probe, halfExtents, Host().Rotation(), _wiring.layerMask, {&exciter, 1}) == 0)
        return;

    // A part of a creature pushes on behalf of its parent.
    const IObstacle* obstacle = PushingObstacleOn(&exciter->Host());
    if (!obstacle && !PushingObstacleOn(exciter->Host().Parent()))
        return;

    const Vector3 closest = exciter->ClosestPoint(probe);
    // When only the parent pushes, `obstacle` is null here, so the parent's own direction is not
    // used.
    const bool hasOwnDirection = obstacle && obstacle->ShouldAlwaysPushFromMe();
    OnObstaclesCollide.Raise(hasOwnDirection ? obstacle->PushDirection() : engine::Normalize(probe - closest), closest);
}

} // namespace game
