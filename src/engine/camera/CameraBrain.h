#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"

namespace engine {

/// Stands beside a Camera and moves it to the live virtual camera after the late updates, blending when another one
/// takes over. It cuts when the previous one has been destroyed.
class CameraBrain : public Component, public LiveList<CameraBrain> {
public:
    /// Raised each step, once the camera is in its place.
    static inline Event<> OnCameraUpdated;

    struct Wiring {
        float defaultBlendTime = 1; ///< Seconds.
    };
    CameraBrain() = default;
    explicit CameraBrain(Wiring wiring) : _wiring(wiring) {}

    Camera& OutputCamera() const { return Host().RequireComponent<Camera>(); }
    /// The one that is shown or being blended to, or null.
    VirtualCamera* ActiveVirtualCamera() const { return _active; }
    bool IsBlending() const { return _blendLeft > 0; }
    void SetDefaultBlendTime(float seconds) { _wiring.defaultBlendTime = seconds; }

private:
    friend class Loop;
    static void StepAll();

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
    void Step(float seconds);
    void SwitchTo(VirtualCamera& next);

    Wiring _wiring;
    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _outgoing; ///< Keeps following its target while it is blended out.
    CameraState _blendFrom;
    CameraState _shown;
    float _blendLeft = 0;
    float _blendLength = 0;
};

} // namespace engine
