#pragma once

#include "engine/core/Event.h"
#include "game/run/balloons/AnzuBalloonBase.h"

namespace game {

class LevelFinishController;

/// The balloon that keeps the camera company during a level, and flies off at the finish line.
class AnzuBalloonController : public AnzuBalloonBase {
public:
    struct Wiring {
        Parts parts;
        engine::Vector3 offset;           ///< From the camera.
        engine::Vector3 spawnPointOffset; ///< A third of the way in and out.
        engine::Vector3 rotation;         ///< Degrees.
    };
    explicit AnzuBalloonController(Wiring wiring) : AnzuBalloonBase(wiring.parts), _wiring(wiring) {}

    void InitializeForLevel(LevelFinishController& levelFinishController);
    void Enable();
    void Disable();
    void Reset();
    /// For placing the balloon by eye: takes its present place as the offset, and logs it.
    void CalculateOffset();

private:
    void OnCreate() override { _initScale = Host().LocalScale(); }
    void OnFinishLineEnter_Handler();

    Wiring _wiring;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<LevelFinishController> _levelFinishController;
    engine::Vector3 _initScale = engine::Vec::One;
    engine::Subscriptions _subscriptions;
};

} // namespace game
