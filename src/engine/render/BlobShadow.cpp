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
/// Room for the rounding of a ray's hit, in units.
constexpr float CULL_MARGIN = 0.01f;

} // namespace

void BlobShadow::AppendPatches(std::vector<Patch>& patches, const std::function<bool(const Bounds&)>& mayShow) const
{
    for (const Spot& spot : _spots)
        Drop({spot.position, Vec::Right * spot.diameter / 2.0f, Vec::Forward * spot.diameter / 2.0f}, patches, mayShow);
    if (!_spots.empty())
        return;

    const Vector3 scale = glm::abs(Host().WorldScale());
    Vector3 right = Normalize(ProjectOnPlane(Host().Right(), Vec::Up));
    if (right == Vec::Zero)
        right = Vec::Right;
    Drop({Host().TransformPoint(_wiring.offset), right * (_wiring.size.x * scale.x / 2),
          Cross(right, Vec::Up) * (_wiring.size.y * scale.z / 2)},
         patches, mayShow);
}

void BlobShadow::Drop(Patch patch, std::vector<Patch>& patches, const std::function<bool(const Bounds&)>& mayShow) const
{
    const float objectHeight = patch.center.y;
    if (_wiring.ground != LayerMask()) {
        // The ray is the costly part. Wherever it lands, the patch lies in this box, however the ground slopes.
        const float reach = Length(patch.right) + Length(patch.forward) + CULL_MARGIN;
        const Vector3 top = patch.center + Vec::Up * (RAY_HEADROOM + LIFT);
        if (mayShow && !mayShow({top - Vector3(reach, FADE_HEIGHT + reach, reach), top + Vector3(reach)}))
            return;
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
