/*
 * Builds the camera's matrices and converts points between world, viewport and screen. The
 * projection and the conversions share HalfExtentAt, so a picked point matches the picture. The
 * screen versions only scale the viewport ones by the screen's size.
 */
#include "engine/camera/Camera.h"

#include "engine/input/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

namespace {

constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;

} // namespace

Matrix4 Camera::ViewMatrix() const
{
    const Quaternion toView = Inverse(Host().Rotation());
    // Inverts the pose: a world point p becomes toView * p - toView * Position().
    return Compose(toView * -Host().Position(), toView, Vec::One);
}

Matrix4 Camera::ProjectionMatrix(std::optional<float> reach) const
{
    // Keeps the far plane beyond the near one: with a near plane of 0.3, a reach of 0.1 gives 0.6.
    const float farClip = Clamp(reach.value_or(_wiring.farClip), _wiring.nearClip * 2, _wiring.farClip);
    const Vector2 half = HalfExtentAt(_wiring.nearClip);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _wiring.nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 view = Host().InverseTransformDirection(world - Host().Position());
    const Vector2 half = HalfExtentAt(view.z);
    // At zero depth there is nothing to divide by, so the result is zero. Behind the camera z
    // stays negative.
    return half.x != 0 ? Vector3(Vector2(view) / half * 0.5f + 0.5f, view.z) : Vec::Zero;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector3 view((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return Host().Position() + Host().TransformDirection(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(screen / Vector3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 origin = ScreenToWorldPoint({screen, _wiring.nearClip});
    return {origin, Normalize(ScreenToWorldPoint({screen, _wiring.farClip}) - origin)};
}

Vector2 Camera::HalfExtentAt(float depth) const
{
    const float aspect = Screen::Size().x / Screen::Size().y;
    // On a 9:18 screen the factor is 1.125, which keeps the width of 9:16; on wider screens it is
    // 1.
    const float halfHeight =
        depth * std::tan(_wiring.fieldOfView / 2 * DEG_TO_RAD) * std::max(REFERENCE_ASPECT / aspect, 1.0f);
    return {halfHeight * aspect, halfHeight};
}

} // namespace engine
