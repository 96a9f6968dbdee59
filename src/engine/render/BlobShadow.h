#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/LiveList.h"

#include <functional>
#include <optional>

namespace engine {

/// A soft shadow under its object. It turns and scales with the object, fades as the object rises, and never falls on
/// water or sky. All the shadows of a picture are one draw call.
class BlobShadow : public Component, public LiveList<BlobShadow> {
public:
    struct Wiring {
        Vector2 size{1, 1}; ///< Along the object's x and z.
        Vector3 offset;     ///< In the object's space. With neither field below, the shadow lies at this point.
        float opacity = 0.35f;
        std::optional<float> groundHeight; ///< The world y of a flat ground.
        LayerMask ground;                  ///< The layers of an uneven ground, found by a ray; no hit, no shadow.
    };
    /// One of several round shadows.
    struct Spot {
        Vector3 position; ///< In the world.
        float diameter = 1;
    };
    /// A shadow as it is drawn: a rectangle around `center` with the half-sides `right` and `forward`.
    struct Patch {
        Vector3 center, right, forward;
        float opacity = 0;
    };

    BlobShadow() = default;
    explicit BlobShadow(Wiring wiring) : _wiring(wiring) {}

    const Wiring& Settings() const { return _wiring; }

    /// For a long body: shadows under these spots in place of the object's own. Fill it anew whenever the body moves.
    std::vector<Spot>& Spots() { return _spots; }

    /// `mayShow` tells whether anything within a box can be seen; a shadow that cannot is left out before its ground is
    /// looked for. Without it, every shadow is kept.
    void AppendPatches(std::vector<Patch>& patches, const std::function<bool(const Bounds&)>& mayShow = {}) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
    void Drop(Patch patch, std::vector<Patch>& patches, const std::function<bool(const Bounds&)>& mayShow) const;

    Wiring _wiring;
    std::vector<Spot> _spots;
};

} // namespace engine
