/*
 * Turns a node's up vector step by step, starting from its current one, so results depend on
 * earlier calls. One resolver picks its blend from the node's z against an entry and an exit; the
 * other picks a check point by distance along a path and remembers the furthest one reached. Both
 * aim away from an axis through a target by dropping one component of the direction to the node.
 */
#include "game/creature/model/UpVectorResolvers.h"

#include "engine/core/Time.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/model/TargetPathCheckPoint.h"

namespace game {

using engine::Vec;
using engine::Vector3;

namespace {

/// How far along z a body takes to turn onto an axis, and off it again.
constexpr float Z_SMOOTH_OFFSET = 5;
constexpr float SLOWEST_PLANE_TURN = 0.1f;
constexpr float PATH_TURN = 0.2f;

/// The direction from `target` to `position`, less its part along the axis.
Vector3 AwayFromAxis(Vector3 position, Vector3 target, AxisType axis)
{
    // The axis part is removed after normalizing, so the result can be shorter than 1: (0.6, 0,
    // 0.8) without its last component is (0.6, 0, 0). The enum's values must match the vector's
    // component order.
    Vector3 away = engine::Normalize(position - target);
    away[static_cast<int>(axis)] = 0;
    return away;
}

} // namespace

PlaneUpVectorResolver::PlaneUpVectorResolver(Vector3 target, Vector3 entryPoint, Vector3 exitPoint, AxisType type)
    : _target(target), _entryZ(entryPoint.z), _exitZ(exitPoint.z), _type(type)
{}

Vector3 PlaneUpVectorResolver::GetUpVector(Vector3 position, Vector3 currentUpVector)
{
    const Vector3 away = AwayFromAxis(position, _target, _type);
    const float turn =
        MathHelper::Remap(0, Z_SMOOTH_OFFSET, SLOWEST_PLANE_TURN, Z_SMOOTH_OFFSET, engine::Dot(away, currentUpVector));
    const Vector3 up = engine::Lerp(currentUpVector, away, turn);

    const float z = position.z;
    if (z > _entryZ && z < _exitZ)
        return up;
    // With the entry at z 20 the blend runs from 15 to 20, so at 17.5 the result is halfway
    // between world up and the turned vector.
    if (z < _entryZ && z >= _entryZ - Z_SMOOTH_OFFSET)
        return engine::Lerp(Vec::Up, up, (z - (_entryZ - Z_SMOOTH_OFFSET)) / Z_SMOOTH_OFFSET);
    if (z > _entryZ && z >= _exitZ - Z_SMOOTH_OFFSET)
        return engine::Lerp(up, Vec::Up, (z - (_exitZ - Z_SMOOTH_OFFSET)) / Z_SMOOTH_OFFSET);
    return up;
}

NodesPathUpVectorResolver::NodesPathUpVectorResolver(const std::vector<TargetPathCheckPoint>& targetPoints,
                                                     std::shared_ptr<const CreatureConfig> config, AxisType type)
    : _targetPoints(targetPoints), _config(std::move(config)), _type(type)
{}

// Defined here because destroying the vector needs the complete TargetPathCheckPoint, which the
// header only declares.
NodesPathUpVectorResolver::~NodesPathUpVectorResolver() = default;

Vector3 NodesPathUpVectorResolver::GetUpVector(Vector3 position, Vector3 currentUpVector, float /*speed*/,
                                               float distanceOnPath)
{
    const TargetPathCheckPoint* checkPoint = FindCheckPoint(distanceOnPath);
    if (checkPoint && checkPoint->Target)
        return engine::Lerp(currentUpVector, AwayFromAxis(position, checkPoint->Target->Position(), _type), PATH_TURN);

    // Without a target the turn back to world up is scaled by frame time, unlike PATH_TURN, which
    // is a fixed share for each call.
    const float rate = _config->Body.SmoothSettings.Remap(engine::Dot(Vec::Up, currentUpVector));
    return engine::Lerp(currentUpVector, Vec::Up, rate * engine::Time::DeltaTime());
}

const TargetPathCheckPoint* NodesPathUpVectorResolver::FindCheckPoint(float distanceOnPath)
{
    // Gives null outside the list, so an empty list or an index of -1 simply means no check point.
    const auto at = [this](int index) {
        return index >= 0 && index < std::ssize(_targetPoints) ? &_targetPoints[std::size_t(index)] : nullptr;
    };

    // Sliding back, the body keeps to the last cylinder that it has reached.
    if (std::isnan(distanceOnPath)) {
        // Steps back over one check point without a target, and the lowered index is kept for
        // later calls; it may reach -1, which gives world up.
        if (const TargetPathCheckPoint* reached = at(_maxReachedCheckPointIndex); reached && !reached->Target)
            --_maxReachedCheckPointIndex;
        return at(_maxReachedCheckPointIndex);
    }

    // The points must be sorted by Distance, as the walk stops at the first one still ahead: with
    // 0, 10 and 25, a distance of 12 gives index 1.
    int passed = -1;
    while (at(passed + 1) && distanceOnPath >= at(passed + 1)->Distance)
        ++passed;
    _maxReachedCheckPointIndex = std::max(_maxReachedCheckPointIndex, passed);
    return at(passed);
}

} // namespace game
