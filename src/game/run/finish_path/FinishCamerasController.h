#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A finish's cameras: one for each stage of the ride, and for each stage one that shows its end.
class FinishCamerasController : public engine::Component {
public:
    /// Inactive objects with a virtual camera each.
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> cameras;
        std::vector<engine::Ref<engine::GameObject>> endCameras;
    };
    explicit FinishCamerasController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize();
    /// Past the last stage, no stage camera is left on.
    void SetNext();
    void EnableEndCamera();
    void AddEndCamera(engine::GameObject& camera);

private:
    void SetStageCameraActive(bool isActive);

    Wiring _wiring;
    std::size_t _currentIndex = 0;
};

} // namespace game
