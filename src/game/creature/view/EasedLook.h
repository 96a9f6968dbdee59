#pragma once

#include "engine/scene/GameObject.h"

namespace game {

/// How heads and limbs turn: eased toward a direction, and the faster the sharper the turn.
class EasedLook {
public:
    /// `maxSpeed` holds once the cosine of the turn is at or below `threshold`. Speeds are fractions a second.
    void Initialize(engine::Vector3 forward, float minSpeed, float maxSpeed, float threshold);
    void Aim(engine::Vector3 direction, engine::Vector3 upVector);
    engine::Quaternion Target() const { return _targetLookRotation; }
    float GetLerpSpeed(float dotProduct) const;
    /// Turns `object` by one step.
    void Turn(engine::GameObject& object, float speedFactor);

private:
    engine::Quaternion _targetLookRotation;
    engine::Vector3 _previousDirection = engine::Vec::Forward;
    engine::Vector3 _newDirection = engine::Vec::Forward;
    float _minLookLerpSpeed = 0;
    float _maxLookLerpSpeed = 0;
    float _lookLerpThreshold = 0;
};

} // namespace game
