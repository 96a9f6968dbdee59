/*
 * Declares a component that checks a list of objects every delayBetweenChecks seconds and works on
 * a copy of that list, so the wiring itself stays whole.
 */
#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps decoration off until the camera comes near.
class EnableByDistance : public engine::Component {
public:
    struct Wiring {
        float delayBetweenChecks = 0.25f;
        float distance = 60;
        std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    };
    explicit EnableByDistance(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnStart() override;
    // The routine runs on the runner service, so it is stopped here by its handle.
    void OnDisable() override { _checkRoutine.Stop(); }

    engine::Routine CheckRoutine();
    void EnableNearObjects();

    Wiring _wiring;
    std::vector<engine::Ref<engine::GameObject>> _buffer; ///< Those still waiting.
    engine::Ref<engine::GameObject> _cameraTransform;
    engine::RoutineHandle _checkRoutine;
};

} // namespace game
