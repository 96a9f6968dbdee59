#include "engine/render/BlobShadow.h"

#include "engine/physics/Physics.h"

namespace engine {

namespace {

/// The height over the ground at which a shadow has faded away.
constexpr float FADE_HEIGHT = 8;
/// A ray starts this far above the object, which may have sunk a little into the ground.
constexpr float RAY_HEADROOM = 0.5f;
/// Keeps the shadow clear of the ground in the depth buffer.
constexpr float LIFT = 0.025f;

} // namespace

void BlobShadow::AppendPatches(std::vector<Patch>& patches) const
{
    for (const Spot& spot : _spots)
        Drop({spot.position, Vec::Right * spot.diameter / 2.0f, Vec::Forward * spot.diameter / 2.0f}, patches);
    if (!_spots.empty())
        return;

    const Vector3 scale = glm::abs(Host().WorldScale());
    Vector3 right = Normalize(ProjectOnPlane(Host().Right(), Vec::Up));
    if (right == Vec::Zero)
        right = Vec::Right;
    Drop({Host().TransformPoint(_wiring.offset), right * (_wiring.size.x * scale.x / 2),
          Cross(right, Vec::Up) * (_wiring.size.y * scale.z / 2)},
         patches);
}

void BlobShadow::Drop(Patch patch, std::vector<Patch>& patches) const
{
    const float objectHeight = patch.center.y;
    if (_wiring.ground != LayerMask()) {
        const std::optional<RaycastHit> hit =
            Physics::Raycast(patch.center + Vec::Up * RAY_HEADROOM, Vec::Down, FADE_HEIGHT, _wiring.ground);
        if (!hit)
            return;
        const Quaternion slope = FromToRotation(Vec::Up, hit->normal);
        patch = {hit->point, slope * patch.right, slope * patch.forward};
    } else if (_wiring.groundHeight) {
        patch.center.y = *_wiring.groundHeight;
    }
    const float height = objectHeight - patch.center.y;
    patch.opacity = _wiring.opacity * InverseLerp(FADE_HEIGHT, 0, height);
    patch.center.y += LIFT;
    if (patch.opacity > 0 && height > -RAY_HEADROOM)
        patches.push_back(patch);
}

} // namespace engine
