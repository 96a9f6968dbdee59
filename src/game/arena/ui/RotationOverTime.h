#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace game {

/// Spins its object.
class RotationOverTime : public engine::Component {
public:
    /// Degrees a second about each axis.
    explicit RotationOverTime(engine::Vector3 speed) : _speed(speed) {}

private:
    void OnUpdate() override { Host().SetEulerAngles(Host().EulerAngles() + _speed * engine::Time::DeltaTime()); }

    engine::Vector3 _speed;
};

} // namespace game
