#include "engine/canvas/Radiance.h"

#include "engine/canvas/Atlas.h"

namespace engine {

namespace {

/// The widest slice between two lines of vertices, whose straight edge keeps within about 1% of the ellipse.
constexpr float MAX_SLICE_DEGREES = 16.5f;
/// Half the width over which a ray's edge turns soft, as a share of the way out: a pixel or so on a screen-sized light.
constexpr float EDGE_SOFTNESS = 0.006f;

/// A line of vertices out from the middle: `offset` moves it sideways, clockwise, so that it runs beside a ray's edge.
struct Slot {
    float degrees = 0;
    float offset = 0;
    bool isInRay = false;
};

} // namespace

float Radiance::AlphaAt(std::span<const Stop> stops, float distance)
{
    if (stops.empty())
        return 0;
    if (distance <= stops.front().distance)
        return stops.front().alpha;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (distance <= stops[i].distance) {
            const Stop& from = stops[i - 1];
            const float span = stops[i].distance - from.distance;
            return span > 0 ? Lerp(from.alpha, stops[i].alpha, (distance - from.distance) / span) : stops[i].alpha;
        }
    return stops.back().alpha;
}

void Radiance::BuildMesh(GraphicMesh& mesh)
{
    const Rect area = GetRectTransform().GetRect();
    if (area.width <= 0 || area.height <= 0)
        return;

    // Each stop gets a ring of vertices, so that alpha runs straight between them as it does between stops.
    std::vector<float> rings;
    for (const std::span<const Stop> stops : {std::span<const Stop>(_alphas), std::span<const Stop>(_rays.alphas)})
        for (const Stop& stop : stops)
            if (stop.distance > 0)
                rings.push_back(std::min(stop.distance, 1.0f));
    std::ranges::sort(rings);
    rings.erase(std::ranges::unique(rings).begin(), rings.end());
    if (rings.empty())
        return;

    // A ray's edge is a strip from its own alpha to the light's beside it, as wide as a texture's smoothed edge.
    std::vector<Slot> slots;
    const bool hasRays = _rays.count > 0 && _rays.degrees > 0 && _rays.degrees * _rays.count < 360;
    const float step = hasRays ? 360.0f / static_cast<float>(_rays.count) : 360;
    const float half = hasRays ? _rays.degrees / 2 : 0;
    const auto fill = [&](float from, float to, bool isInRay) {
        const int pieces = std::max(1, static_cast<int>(std::ceil((to - from) / MAX_SLICE_DEGREES)));
        for (int piece = 1; piece < pieces; ++piece)
            slots.push_back({Lerp(from, to, static_cast<float>(piece) / static_cast<float>(pieces)), 0, isInRay});
    };
    for (int ray = 0; ray < (hasRays ? _rays.count : 1); ++ray) {
        const float middle = step * static_cast<float>(ray);
        if (hasRays) {
            slots.insert(slots.end(), {{middle - half, -EDGE_SOFTNESS, false}, {middle - half, EDGE_SOFTNESS, true}});
            fill(middle - half, middle + half, true);
            slots.insert(slots.end(), {{middle + half, -EDGE_SOFTNESS, true}, {middle + half, EDGE_SOFTNESS, false}});
        } else {
            slots.push_back({middle, 0, false});
        }
        fill(middle + half, middle + step - half, false);
    }
    // The narrowest piece between two edges, whose strips must not cross near the middle.
    const float narrowest = hasRays ? std::min(_rays.degrees, step - _rays.degrees) : 360;

    const Rect& white = Atlas::White().uv;
    mesh.Begin({.texture = Atlas::White().texture, .isPlain = true});
    const auto add = [&](Vector2 point, float alpha) {
        mesh.vertices.push_back(
            {area.Center() + point * area.Size() / 2.0f, white.Center(), Color::White.WithAlpha(alpha)});
    };
    add({}, AlphaAt(_alphas, 0));
    add({}, AlphaAt(_rays.alphas, 0));
    for (const float ring : rings) {
        const float offsetLimit = ring * std::tan(std::min(narrowest, MAX_SLICE_DEGREES) / 4 * DEG_TO_RAD);
        for (const Slot& slot : slots) {
            const float radians = slot.degrees * DEG_TO_RAD;
            const Vector2 out(std::sin(radians), std::cos(radians));
            const Vector2 clockwise(out.y, -out.x);
            const float offset = std::clamp(slot.offset, -offsetLimit, offsetLimit);
            add(out * ring + clockwise * offset, AlphaAt(slot.isInRay ? _rays.alphas : _alphas, ring));
        }
    }

    const auto count = static_cast<std::uint32_t>(slots.size());
    const auto at = [&](std::size_t ring, std::uint32_t slot) {
        return static_cast<std::uint32_t>(2 + ring * count + slot % count);
    };
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        const bool isInRay = slots[slot].isInRay && slots[(slot + 1) % count].isInRay;
        mesh.indices.insert(mesh.indices.end(), {isInRay ? 1u : 0u, at(0, slot), at(0, slot + 1)});
        for (std::size_t ring = 1; ring < rings.size(); ++ring)
            mesh.indices.insert(mesh.indices.end(), {at(ring - 1, slot), at(ring, slot), at(ring, slot + 1),
                                                     at(ring - 1, slot), at(ring, slot + 1), at(ring - 1, slot + 1)});
    }
}

} // namespace engine
