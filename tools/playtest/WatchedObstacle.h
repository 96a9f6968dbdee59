#pragma once

#include "engine/physics/Collider.h"

namespace playtest {

/// An obstacle or a gate as a patient player sees it: by watching, it learns the rhythm in which that moves.
class WatchedObstacle {
public:
    explicit WatchedObstacle(engine::Collider& collider);

    /// Once a step.
    void Watch();

    bool Cuts() const { return _cuts; }
    bool Moves() const { return _moves; }
    bool IsPredictable() const { return !_moves || _period > 0; }
    /// Around every place where it has been seen.
    const engine::Bounds& Range() const { return _range; }
    /// Where it will be so many steps from now. Until its rhythm is known, that is where it is.
    engine::Vector3 PositionIn(int steps) const { return PoseIn(steps).position; }
    /// Whether it comes within `margin` of `point` between two times, in steps from now. Until its rhythm is known, it
    /// may be wherever it has been.
    bool ComesNear(engine::Vector3 point, float margin, int fromStep, int toStep) const;

private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;

        bool IsNear(const Pose& other) const;
    };

    const Pose& PoseIn(int steps) const;
    bool IsNear(const Pose& pose, engine::Vector3 point, float margin) const;
    int FindPeriod() const;

    engine::Ref<engine::Collider> _collider;
    bool _cuts;
    bool _moves = false;
    engine::Bounds _range;
    std::vector<Pose> _history; ///< One for each step, from its first move on.
    int _period = 0;            ///< In steps; 0 while unknown.
};

} // namespace playtest
