#pragma once

#include "game/run/balloons/AnzuBalloonBase.h"

namespace game {

/// A balloon at one step of the finish path. It faces the camera, and the last one reached follows it.
class AnzuBalloonControllerOnFinish : public AnzuBalloonBase {
public:
    struct Wiring {
        Parts parts;
        engine::Vector3 offsetOnScreen;
        float distanceFromCamera = 5;
        float moveSpeed = 5; ///< The share of the distance covered per second.
        float heightOffset = 0;
    };
    explicit AnzuBalloonControllerOnFinish(Wiring wiring) : AnzuBalloonBase(wiring.parts), _wiring(wiring) {}

    void EnableSimpleBalloon();
    void StartFollowCamera();
    void Disable();
    void Reset() { Disable(); }

private:
    void OnUpdate() override;

    Wiring _wiring;
    engine::Ref<engine::GameObject> _target;
    bool _isBalloonEnabled = false;
    bool _isFollowCamera = false;
};

} // namespace game
