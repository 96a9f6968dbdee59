#pragma once

#include "engine/scene/Component.h"

namespace game {

class ICoroutineRunnerService;

/// Makes its object trail a target at an offset, on the chosen axes.
class TargetFollower : public engine::Component {
public:
    struct Wiring {
        float smoothSpeed = 0.125f; ///< The share of the distance covered per second.
        bool shouldFollowX = true;
        bool shouldFollowY = true;
        bool shouldFollowZ = true;
    };
    explicit TargetFollower(Wiring wiring) : _wiring(wiring) {}

    void Init(engine::GameObject* target, engine::Vector3 offset);
    /// Switching on also puts the object in its place at once.
    void EnableFollow(bool isEnabled);

private:
    engine::Vector3 DesiredPosition() const;
    engine::Routine Follow();

    Wiring _wiring;
    engine::Ref<engine::GameObject> _target;
    engine::Vector3 _offset;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    engine::RoutineHandle _followCoroutine;
};

} // namespace game
