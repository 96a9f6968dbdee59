#pragma once

#include "engine/math/Curve.h"
#include "game/creature/model/DistanceResolvers.h"
#include "game/run/finish_path/FinishModelBase.h"

namespace game {

/// Drives the head in a straight line to the start of a finish's path.
class PrepareToFinishCreatureModel final : public FinishModelBase {
public:
    struct ModelArguments {
        NodeList& Nodes;
        engine::Vector3 TargetPoint;
        float NodeDistance = 0;
        float ForwardSpeed = 0;
        engine::Curve ForwardSpeedMultiplier; ///< From 0 at the start to 1 at the target; above 0.
        engine::Action CompleteCallback;
    };
    explicit PrepareToFinishCreatureModel(ModelArguments arguments);

    void Initialize() override;
    using FinishModelBase::Simulate;
    void Simulate(float deltaTime) override;

private:
    ModelArguments _arguments;
    ForwardDistanceResolver _distanceResolver;
    float _initDistanceToTarget = 0;
};

} // namespace game
