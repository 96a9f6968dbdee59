#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class MeshRenderer;
} // namespace engine

namespace game {

struct CamerasConfig;

/// Fades a tall obstacle as the camera comes near, so that it does not hide the creature.
class TransparencyNearTheCameraController : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::MeshRenderer>> rendererToTransparent;
    };
    explicit TransparencyNearTheCameraController(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ApplyAlpha();

    Wiring _wiring;
    std::shared_ptr<const CamerasConfig> _camerasConfig;
    engine::Ref<engine::Camera> _mainCamera;
    float _currentAlpha = 1;
};

} // namespace game
