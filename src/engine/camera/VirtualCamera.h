#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

#include <optional>

namespace engine {

/// A view that a camera can take.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// Base of a component beside a VirtualCamera that has the last word on its view.
class CameraExtension : public Component {
public:
    /// Called at the end of each update. The change does not move the virtual camera's object.
    virtual void PostProcess(CameraState& state) = 0;
};

/// A shot that the CameraBrain may show: of the enabled ones with the highest priority, the one enabled last. Its view
/// is its object's pose, which it moves to follow a target and turns to look at one, when it has them.
class VirtualCamera : public Component, public LiveList<VirtualCamera> {
public:
    struct Wiring {
        Ref<GameObject> follow;
        Vector3 followOffset; ///< From the target, along the world's axes.
        Vector3 damping;      ///< Along each axis, the seconds it takes to catch up with the target; 0 is rigid.
        Vector3 followWeight = Vec::One; ///< The share of the target's position on each axis that is followed.
        Ref<GameObject> lookAt;          ///< Without one, the object's rotation is left alone.
        Vector3 lookAtOffset;
        float fieldOfView = 60;
        int priority = 10;
        std::optional<float> blendTime; ///< Seconds of the blend to this camera, in place of the brain's default.
    };
    VirtualCamera() = default;
    explicit VirtualCamera(Wiring wiring) : _wiring(wiring) {}

    GameObject* Follow() const { return _wiring.follow; }
    /// The camera jumps to a new target.
    void SetFollow(GameObject* target);
    Vector3 FollowOffset() const { return _wiring.followOffset; }
    /// Takes effect without damping.
    void SetFollowOffset(Vector3 offset) { _wiring.followOffset = offset; }
    GameObject* LookAt() const { return _wiring.lookAt; }
    int Priority() const { return _wiring.priority; }
    void SetFieldOfView(float degrees) { _wiring.fieldOfView = degrees; }

    /// The view as of the last update.
    const CameraState& State() const { return _state; }

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override { Leave(); }
    void UpdateState(float seconds);

    Wiring _wiring;
    CameraState _state;
    std::optional<Vector3> _followedPoint; ///< The target's position after damping.
    std::uint64_t _enableOrder = 0;
};

} // namespace engine
