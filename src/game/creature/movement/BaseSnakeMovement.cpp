/*
 * Turns a step's input into a movement that respects the road, obstacles, slopes and gravity. Each
 * check receives the vector left by the one before, so their order matters. The ground check comes
 * last because it adds the fall or corrects the height. Fall speed is carried between calls, so
 * GetMovementVector should run once for each step.
 */
#include "game/creature/movement/BaseSnakeMovement.h"

#include "engine/physics/Physics.h"
#include "game/config/CreatureMovementConfig.h"

namespace game {

using engine::Physics;
using engine::Vec;
using engine::Vector3;

namespace {

constexpr float ROAD_RAY_LENGTH = 100;
constexpr float FORWARD_RAY_LENGTH = 1;
constexpr float FORWARD_RAY_HEIGHT = 0.1f;
constexpr Vector3 CAST_BOX_HALF_SIZE{0.05f};

} // namespace

void BaseSnakeMovement::Initialize(engine::LayerMask layerMask, float bodyRadius, float borderOffset)
{
    _groundLayerMask = layerMask;
    _obstaclesLayerMask = engine::LayerMask::Of(LayerType::Obstacles, LayerType::SnakePart);
    _bodyRadius = bodyRadius;
    _borderOffset = borderOffset;
}

Vector3 BaseSnakeMovement::GetMovementVector(float timeStep, Vector3 input)
{
    const float maxDistance = Config->ForwardSpeed * timeStep * SpeedMultiplier;
    Vector3 movement = GetCurrentMovement(input, maxDistance);
    movement = CheckRoadBounds(movement);
    movement = CheckSideMovement(movement);
    movement = CheckForwardMovement(movement, maxDistance);
    return CheckGround(movement, timeStep);
}

Vector3 BaseSnakeMovement::GetCurrentMovement(Vector3 input, float maxDistance) const
{
    // The sideways input is this step's drag, so it takes no time step.
    return {input.x * Config->RoadWidth * Config->TorqueSpeed, 0, input.z * maxDistance};
}

Vector3 BaseSnakeMovement::CheckRoadBounds(Vector3 movement) const
{
    // Probes beyond the body's edge on the side it is moving to; with no ground below, only the
    // sideways part is dropped and the forward part stays.
    const float sideOffset = (_bodyRadius + _borderOffset) * engine::Sign(movement.x);
    const Vector3 origin = Position + movement + Vector3(sideOffset, Config->RaycastHeightOffset, 0);
    if (!Physics::Raycast(origin, Vec::Down, ROAD_RAY_LENGTH, _groundLayerMask))
        movement.x = 0;
    return movement;
}

Vector3 BaseSnakeMovement::CheckSideMovement(Vector3 movement) const
{
    const Vector3 side = Vec::Right * engine::Sign(movement.x);
    const float reach = std::abs(movement.x) + _bodyRadius;
    // Cast from where the forward part will take the body, so an obstacle beside the next position
    // counts. A hit cancels the whole sideways step rather than shortening it.
    if (Physics::Raycast(Position + Vec::Forward * movement.z, side, reach, _obstaclesLayerMask))
        movement.x = 0;
    return movement;
}

Vector3 BaseSnakeMovement::CheckForwardMovement(Vector3 movement, float maxDistance) const
{
    const Vector3 direction = engine::Normalize(movement);
    if (direction == Vec::Zero)
        return movement;
    const auto hit =
        Physics::Raycast(Position + Vec::Up * FORWARD_RAY_HEIGHT, direction, FORWARD_RAY_LENGTH, _groundLayerMask);
    if (!hit)
        return movement;
    // Ground facing straight back is a wall, and stops the sideways part too.
    if (hit->normal == Vec::Back)
        return Vec::Zero;
    // Follows the slope at full step length: on a 45 degree rise, a maxDistance of 0.2 becomes
    // about 0.14 forward and 0.14 up.
    return engine::Normalize(engine::ProjectOnPlane(direction, hit->normal)) * maxDistance;
}

Vector3 BaseSnakeMovement::CheckGround(Vector3 movement, float timeStep)
{
    const float restingDistance = Config->RaycastHeightOffset + Config->GroundDistance;
    // On the ground, the extra GroundDistance keeps contact over small dips; in a fall, the cast
    // looks as far as the last speed would carry the body.
    const float reach = restingDistance + (_fallSpeed == 0 ? Config->GroundDistance : _fallSpeed * timeStep);
    const auto hit = Physics::BoxCast(Position + movement + Vec::Up * Config->RaycastHeightOffset, CAST_BOX_HALF_SIZE,
                                      {}, Vec::Down, reach, _groundLayerMask);

    // The mask comes from the caller and may hold other layers; a hit on one of those counts as
    // air.
    if (!hit || hit->collider->Host().Layer() != static_cast<int>(LayerType::Ground)) {
        // Speed grows before it is used: with Gravity 10 and steps of 0.1, the first drops are 0.1
        // and 0.2.
        _fallSpeed += Config->Gravity * timeStep;
        return movement + Vec::Down * (_fallSpeed * timeStep);
    }
    _fallSpeed = 0;
    // Too near pushes along the normal and too far pulls back, then the step's length is restored
    // so the correction doesn't change speed. A zero movement therefore stays zero, with no height
    // correction.
    return engine::Normalize(movement + hit->normal * (restingDistance - hit->distance)) * engine::Length(movement);
}

} // namespace game
