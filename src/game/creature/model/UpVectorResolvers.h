#pragma once

// Which way the top of each node faces: up on the flat, and away from the axis where the body winds round something.

#include "engine/math/Math.h"
#include "game/creature/model/AxisType.h"

#include <memory>

namespace game {

struct CreatureConfig;
struct TargetPathCheckPoint;

/// A resolver answers the form that its model asks; the other form gives the zero vector.
class IUpVectorResolver {
public:
    virtual ~IUpVectorResolver() = default;

    /// On the track.
    virtual engine::Vector3 GetUpVector(engine::Vector3 position, engine::Vector3 currentUpVector) = 0;
    /// On a finish path. `distanceOnPath` is NaN while the body slides back.
    virtual engine::Vector3 GetUpVector(engine::Vector3 position, engine::Vector3 currentUpVector, float speed,
                                        float distanceOnPath) = 0;
};

class DefaultNodeUpVectorResolver final : public IUpVectorResolver {
public:
    engine::Vector3 GetUpVector(engine::Vector3, engine::Vector3) override { return engine::Vec::Up; }
    engine::Vector3 GetUpVector(engine::Vector3, engine::Vector3, float, float) override { return engine::Vec::Up; }
};

/// Away from an axis through `target`, blending from and to world up outside the entry and the exit along z.
class PlaneUpVectorResolver final : public IUpVectorResolver {
public:
    PlaneUpVectorResolver(engine::Vector3 target, engine::Vector3 entryPoint, engine::Vector3 exitPoint, AxisType type);

    engine::Vector3 GetUpVector(engine::Vector3 position, engine::Vector3 currentUpVector) override;
    engine::Vector3 GetUpVector(engine::Vector3, engine::Vector3, float, float) override { return {}; }

private:
    engine::Vector3 _target;
    float _entryZ;
    float _exitZ;
    AxisType _type;
};

/// Away from the target of the last check point that a node has passed.
class NodesPathUpVectorResolver final : public IUpVectorResolver {
public:
    NodesPathUpVectorResolver(const std::vector<TargetPathCheckPoint>& targetPoints,
                              std::shared_ptr<const CreatureConfig> config, AxisType type);
    ~NodesPathUpVectorResolver() override;

    engine::Vector3 GetUpVector(engine::Vector3, engine::Vector3) override { return {}; }
    engine::Vector3 GetUpVector(engine::Vector3 position, engine::Vector3 currentUpVector, float speed,
                                float distanceOnPath) override;

private:
    const TargetPathCheckPoint* FindCheckPoint(float distanceOnPath);

    std::vector<TargetPathCheckPoint> _targetPoints;
    std::shared_ptr<const CreatureConfig> _config;
    int _maxReachedCheckPointIndex = 0;
    AxisType _type;
};

} // namespace game
