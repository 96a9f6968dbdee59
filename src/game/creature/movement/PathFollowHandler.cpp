/*
 * Finds the curve's closest point to the creature, looks a little further along, and turns the
 * offset to that point into a steering input.
 */
#include "game/creature/movement/PathFollowHandler.h"

#include "engine/input/Screen.h"
#include "engine/spline/BezierPath.h"

namespace game {

namespace {

constexpr float DISTANCE_EPSILON = 0.1f;
constexpr float MAX_STEERING = 0.1f;

} // namespace

void PathFollowHandler::OnStart()
{
    _screenWidth = std::max(engine::Screen::Width() / 10, 1);
}

engine::Vector3 PathFollowHandler::GetInputVector(engine::Vector3 currentPosition, float deltaTime) const
{
    const engine::BezierPath* path = _wiring.pathCreator;
    if (!path)
        return {};

    const float distance = path->GetClosestDistanceAlongPath(currentPosition);
    const engine::Vector3 ahead = path->GetPointAtDistance(distance + _wiring.speed * deltaTime);
    if (std::abs(path->Length() - path->GetClosestDistanceAlongPath(ahead)) < DISTANCE_EPSILON)
        return {};

    const engine::Vector3 offset = ahead - currentPosition;
    // On a screen 1080 pixels wide the divisor is 108: an offset of 5.4 steers by 0.05, while 21.6
    // gives 0.2 and is clamped to 0.1.
    return {engine::Clamp(offset.x / float(_screenWidth), -MAX_STEERING, MAX_STEERING), 0, offset.z > 0 ? 1 : -1};
}

} // namespace game
