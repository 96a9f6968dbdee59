#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

#include <optional>

namespace engine {

/// The eye through which the scene is drawn; it looks along its object's +z. Viewport coordinates run from (0, 0) at
/// the screen's bottom left to (1, 1), and screen coordinates are pixels; their z is the depth in front of the camera.
class Camera : public Component, public LiveList<Camera> {
public:
    struct Wiring {
        /// Degrees from bottom to top on a 9:16 screen. A taller screen sees as wide as that one, and more in height.
        float fieldOfView = 60;
        float nearClip = 0.3f;
        float farClip = 400;
    };
    Camera() = default;
    explicit Camera(Wiring wiring) : _wiring(wiring) {}

    /// The camera that draws the picture: the first enabled one, or null.
    static Camera* Main() { return Live().empty() ? nullptr : Live().front(); }

    float FieldOfView() const { return _wiring.fieldOfView; }
    void SetFieldOfView(float degrees) { _wiring.fieldOfView = degrees; }

    Matrix4 ViewMatrix() const;
    /// `reach` brings the far plane nearer.
    Matrix4 ProjectionMatrix(std::optional<float> reach = {}) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
    /// Half the width and height that are seen at a depth.
    Vector2 HalfExtentAt(float depth) const;

    Wiring _wiring;
};

} // namespace engine
