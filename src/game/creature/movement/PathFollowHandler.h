#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BezierPath;
}

namespace game {

/// Steers an enemy along a curve of the level.
class PathFollowHandler : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::BezierPath> pathCreator;
        float speed = 15; ///< Times the step, how far along the curve the enemy looks ahead.
    };
    explicit PathFollowHandler(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The steering input toward the point ahead; zero at the curve's end.
    engine::Vector3 GetInputVector(engine::Vector3 currentPosition, float deltaTime) const;

private:
    void OnStart() override;

    Wiring _wiring;
    int _screenWidth = 1; ///< In tens of pixels.
};

} // namespace game
