#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/GameObject.h"

namespace engine {
struct MeshData;
}

namespace content {

/// The plan of a level's road: a strip along z with its top at y = 0, less its holes. Areas are rectangles of (x, z).
class Road {
public:
    static constexpr float WIDTH = 7;
    static constexpr float HALF_WIDTH = WIDTH / 2;
    static constexpr float WATER_LEVEL = -3;

    Road(float fromZ, float toZ) : _fromZ(fromZ), _toZ(toZ) {}

    /// The area of that width and length which begins at `z`, as far as it lies on the road.
    static engine::Rect Area(float x, float z, float width, float length);

    void CutHole(engine::Rect area) { _holes.push_back(area); }
    /// Notes a slope that rises to `height` at its far end, for the pieces that stand on it.
    void NoteRamp(engine::Rect area, float height) { _ramps.push_back({area, height}); }
    float HeightAt(float x, float z) const;

    /// Builds the surface, its kerbs and its colliders.
    void Build(engine::GameObject& level) const;

private:
    struct Slope {
        engine::Rect area;
        float height;
    };

    std::vector<engine::Rect> Slabs() const;
    void BuildStretch(engine::GameObject& road, std::span<const engine::Rect> slabs, engine::Rect stretch) const;
    void PaintHoleRims(engine::MeshData& mesh, engine::Rect slab) const;

    float _fromZ;
    float _toZ;
    std::vector<engine::Rect> _holes;
    std::vector<Slope> _ramps;
};

} // namespace content
