#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class BalloonResizer;
class TargetFollower;

/// What the level's and the finish's advertising balloons share.
class AnzuBalloonBase : public engine::Component {
public:
    struct Parts {
        engine::Ref<TargetFollower> targetFollower;
        engine::Ref<engine::Animator> animator;
        engine::Ref<BalloonResizer> balloonResizer;
    };

    /// Flies between two local positions, and is at `start` at once.
    void FromToAnimation(engine::Vector3 start, engine::Vector3 end, float duration, engine::Action onComplete = {});

protected:
    explicit AnzuBalloonBase(Parts parts) : _parts(parts) {}

    /// Ends all following and flying, and deactivates the balloon.
    void PutAway();

    Parts _parts;

private:
    void OnApplicationPause(bool isPaused) override;
};

} // namespace game
