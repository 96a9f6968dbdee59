#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

/// A soft light that fades from the middle of its rectangle towards the ellipse inside it, with brighter rays if it has
/// any. It is plain colour, so that drawing it reads no texture, and it covers no more than its farthest stop.
class Radiance final : public Graphic {
public:
    /// The alpha at a distance from the middle, as a share of the way out to the ellipse. Alpha runs straight between
    /// stops, and nothing is drawn past the farthest one.
    struct Stop {
        float distance = 0;
        float alpha = 0;

        bool operator==(const Stop&) const = default;
    };
    /// Wedges from the middle, the first of them pointing up, spread evenly around.
    struct Rays {
        int count = 0;
        float degrees = 0;        ///< How wide each one is.
        std::vector<Stop> alphas; ///< Along each one.

        bool operator==(const Rays&) const = default;
    };

    /// Between the rays, or everywhere without them. From a full alpha in the middle to none at the edge by default.
    void SetAlphas(const std::vector<Stop>& alphas) { Reshape(_alphas, alphas); }
    void SetRays(const Rays& rays) { Reshape(_rays, rays); }

    /// The alpha at `distance` along stops that are in order.
    static float AlphaAt(std::span<const Stop> stops, float distance);

private:
    void BuildMesh(GraphicMesh& mesh) override;

    std::vector<Stop> _alphas{{0, 1}, {1, 0}};
    Rays _rays;
};

} // namespace engine
