#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class SwitchCameraTrigger;

/// Stages shots of a level for trailers: switches between its virtual cameras by trigger zones and by keys.
class CreativeCameraTools : public engine::Component {
public:
    struct VirtualCameraSettings {
        int Index = 0;
        engine::Ref<engine::VirtualCamera> Camera;
        float BlendDuration = 1; ///< Seconds.
        engine::Key TriggerKey = engine::Key::None;
    };
    struct Wiring {
        std::vector<engine::Ref<SwitchCameraTrigger>> cameraTriggers;
        std::vector<VirtualCameraSettings> camerasSettings;
        bool isEnabled = false; ///< Otherwise the component removes itself.
        int startCameraIndex = 0;
    };
    explicit CreativeCameraTools(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<engine::VirtualCamera&> OnCameraChanged;

    /// Throws for an index that has no camera.
    void ActivateCameraByIndex(int cameraIndex);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Ref<engine::VirtualCamera> _currentCamera;
    int _currentCameraIndex = 0;
    engine::Subscriptions _subscriptions;
};

} // namespace game
