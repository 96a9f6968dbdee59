#pragma once

#include "engine/assets/Record.h"

namespace game {

/// The tuning of the finish path with its multiplier cylinders and chest.
struct FinishConfig {
    engine::Curve ForwardSpeedMultiplier;
    float TailLengthOnCylinder = 2;
    float DistanceOffsetToCylinder = 0.5f;
    float ChestForwardSpeed = 0;
    float ReverseMovementSpeed = 8;
    float ReverseSpeedDistance = 0.5f;
    engine::Curve ReverseSpeedMultiplier;

    float GetForwardSpeedMultiplier(float value) const { return ForwardSpeedMultiplier.Evaluate(value); }
    float GetReverseSpeedMultiplier(float value) const { return ReverseSpeedMultiplier.Evaluate(value); }

    void Read(engine::RecordReader& read);
};

} // namespace game
