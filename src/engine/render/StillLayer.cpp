/*
 * Works out, picture by picture, which neighbouring batches of an overlay can be kept in a layer.
 * Each batch is reduced to a hash, and the number of pictures in a row that had this hash tells
 * whether it is still. Still neighbours form candidate runs, those covering the most claim their
 * screen tiles first, and the winners get areas, keys and bounds. Ages carry over between calls,
 * so Update has to run for every picture; the rest is built anew.
 */
#include "engine/render/StillLayer.h"

#include <bit>
#include <numeric>

namespace engine {

namespace {

/// Below this share of its tiles' pixels covered by its triangles, a run costs less drawn than copied.
constexpr float MIN_COVER = 0.5f;

// The order of the values mixed matters. Multiplying carries bits upwards only, so the shifted
// term brings high bits down again.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    return (hash ^ value) * 0x100000001B3ULL + (hash >> 29);
}

std::uint64_t HashOf(const Resource* resource)
{
    return resource ? Mix(resource->Id(), resource->Revision()) : 0;
}

/// What a batch draws: its textures, its paints and its triangles, wherever they lie in the mesh.
std::uint64_t HashOf(const CanvasMesh& mesh, const CanvasBatch& batch)
{
    const std::span indices = std::span(mesh.indices).subspan(batch.firstIndex, batch.indexCount);
    // Needs at least one index, which Update ensures by giving empty batches the hash 0. Indices
    // are hashed relative to the lowest, so a batch whose indices move from 100, 101, 102 to 40,
    // 41, 42 keeps its hash.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    std::uint64_t hash =
        Mix(Mix(Mix(0xCBF29CE484222325ULL, HashOf(batch.sprites.get())), HashOf(batch.glyphs.get())), batch.paints);
    for (const std::uint32_t index : indices)
        hash = Mix(hash, index - lowest);
    const auto mixPair = [&hash](float a, float b) {
        hash = Mix(hash, std::uint64_t(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b));
    };
    for (const CanvasVertex& vertex : std::span(mesh.vertices).subspan(lowest, highest - lowest + 1)) {
        mixPair(vertex.position.x, vertex.position.y);
        mixPair(vertex.position.z, vertex.outlineWidth);
        mixPair(vertex.uv.x, vertex.uv.y);
        mixPair(vertex.color.r, vertex.color.g);
        mixPair(vertex.color.b, vertex.color.a);
        mixPair(vertex.outlineColor.r, vertex.outlineColor.g);
        mixPair(vertex.outlineColor.b, vertex.outlineColor.a);
    }
    return hash;
}

} // namespace

void StillLayer::Update(const CanvasMesh& mesh, std::span<const CanvasBatch> batches, Vector2 screen)
{
    _hashes.clear();
    // The new map receives just the hashes seen now, so a batch that is absent for one picture
    // starts again at 1.
    std::swap(_ages, _lastAges);
    _ages.clear();
    for (const CanvasBatch& batch : batches) {
        // A stage's models move with their animation, whatever its batch holds. Plain colour costs no more drawn
        // than copied.
        const std::uint64_t hash =
            batch.stage || batch.indexCount == 0 || batch.paints == PLAIN_PAINT ? 0 : HashOf(mesh, batch);
        _hashes.push_back(hash);
        if (hash != 0) {
            const auto last = _lastAges.find(hash);
            _ages[hash] = last == _lastAges.end() ? 1 : last->second + 1;
        }
    }

    // Rounds up to count a partly visible tile: a width of 100 gives (100 + 31) / 32 = 4 columns.
    const int columns = (static_cast<int>(std::ceil(screen.x)) + TILE - 1) / TILE;
    const int rows = (static_cast<int>(std::ceil(screen.y)) + TILE - 1) / TILE;
    const auto tiles = static_cast<std::size_t>(std::max(columns * rows, 0));
    // Over three equal pictures a batch's age goes 1, 2, 3, and it is still from the third.
    // Testing for 0 first keeps the lookup from inserting an entry for it.
    const auto isStill = [&](std::size_t i) { return _hashes[i] != 0 && _ages[_hashes[i]] >= STILL_PICTURES; };

    // Each run of still batches, with the tiles that its triangles may touch.
    _candidates.clear();
    _touched.assign(tiles, false);
    for (std::size_t first = 0; first < batches.size();) {
        if (!isStill(first)) {
            ++first;
            continue;
        }
        Candidate& candidate = _candidates.emplace_back(Candidate{first, first, 0, {}});
        for (std::size_t& b = candidate.end; b < batches.size() && isStill(b); ++b) {
            const std::span indices = std::span(mesh.indices).subspan(batches[b].firstIndex, batches[b].indexCount);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vector2 p(mesh.vertices[indices[i]].position), q(mesh.vertices[indices[i + 1]].position),
                    r(mesh.vertices[indices[i + 2]].position);
                candidate.covered += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
                // The first and the last pixel that the triangle's box overlaps, wherever a pixel's samples lie.
                const Vector2 from = glm::max(glm::floor(glm::min(p, glm::min(q, r))), Vector2(0));
                // A box that ends at x = 64 has 63 as its last pixel and stays out of the tile
                // that starts at 64. One without width on a whole coordinate ends before it begins
                // and is skipped.
                const Vector2 to = glm::min(glm::ceil(glm::max(p, glm::max(q, r))) - 1.0f, screen - 1.0f);
                if (glm::any(glm::lessThan(to, from)))
                    continue;
                const glm::ivec2 low(from / float(TILE)), high(to / float(TILE));
                for (int row = low.y; row <= std::min(high.y, rows - 1); ++row)
                    for (int column = low.x; column <= std::min(high.x, columns - 1); ++column)
                        if (const auto tile = static_cast<std::uint32_t>(row * columns + column); !_touched[tile]) {
                            _touched[tile] = true;
                            candidate.tiles.push_back(tile);
                        }
            }
        }
        // Clears just this run's marks, so that the next run can list the same tiles without
        // refilling the grid.
        for (const std::uint32_t tile : candidate.tiles)
            _touched[tile] = false;
        first = candidate.end;
    }

    // The runs that save the most come first to the tiles.
    _order.resize(_candidates.size());
    std::iota(_order.begin(), _order.end(), std::size_t(0));
    std::ranges::sort(_order, std::greater(), [&](std::size_t i) { return _candidates[i].covered; });
    _taken.assign(tiles, false);
    _chosen.assign(_candidates.size(), false);
    for (const std::size_t i : _order) {
        const Candidate& candidate = _candidates[i];
        // A run is taken whole or not at all: sharing one tile with a run already taken rules it
        // out. A right triangle with legs of 64 and 32 from a tile's corner covers 1024 pixels of
        // its two tiles' 2048, which is just enough.
        if (candidate.tiles.empty() ||
            candidate.covered < MIN_COVER * static_cast<double>(candidate.tiles.size()) * TILE * TILE ||
            std::ranges::any_of(candidate.tiles, [&](std::uint32_t tile) { return _taken[tile]; }))
            continue;
        for (const std::uint32_t tile : candidate.tiles)
            _taken[tile] = true;
        _chosen[i] = true;
    }

    _runs.clear();
    _key = 0;
    Vector2 lowest(screen), highest(0);
    // Follows the candidates, not the sorted order, so that the runs come out in drawing order.
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (!_chosen[i])
            continue;
        Candidate& candidate = _candidates[i];
        Run& run = _runs.emplace_back(Run{candidate.first, candidate.end, {}});
        // Rows of neighbouring tiles make one area each.
        std::ranges::sort(candidate.tiles);
        for (std::size_t t = 0; t < candidate.tiles.size();) {
            const std::uint32_t start = candidate.tiles[t];
            std::uint32_t next = start + 1;
            // Also stops at the end of a row: with 4 columns, tiles 1, 2, 3, 4 give one area for 1
            // to 3 and another for 4.
            while (++t < candidate.tiles.size() && candidate.tiles[t] == next && next % columns != 0)
                ++next;
            const std::uint32_t row = start / columns;
            const Vector2 low(static_cast<float>(start % columns * TILE), static_cast<float>(row * TILE));
            // The column comes from the last tile, next - 1, because next itself wraps to 0 at a
            // row's end.
            const Vector2 high = glm::min(
                Vector2(static_cast<float>(((next - 1) % columns + 1) * TILE), static_cast<float>((row + 1) * TILE)),
                screen);
            run.areas.push_back(Rect::FromMinMax(low, high));
        }
        for (const Rect& area : run.areas) {
            lowest = glm::min(lowest, area.Min());
            highest = glm::max(highest, area.Max());
        }
        // The run's position among the batches is left out, so its key holds when batches before
        // it come or go.
        for (std::size_t b = run.first; b < run.end; ++b)
            run.key = Mix(run.key, _hashes[b]);
        run.key = Mix(run.key, run.end - run.first);
        for (const Rect& area : run.areas)
            for (const float value : {area.x, area.y, area.width, area.height})
                run.key = Mix(run.key, std::bit_cast<std::uint32_t>(value));
        _key = Mix(_key, run.key);
    }
    _bounds = _runs.empty() ? Rect() : Rect::FromMinMax(lowest, highest);
    if (!_runs.empty())
        for (const float value : {screen.x, screen.y, _bounds.x, _bounds.y, _bounds.width, _bounds.height})
            _key = Mix(_key, std::bit_cast<std::uint32_t>(value));
}

} // namespace engine
