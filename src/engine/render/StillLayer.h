#pragma once

#include "engine/render/CanvasMesh.h"

#include <unordered_map>

namespace engine {

/// Finds the runs of an overlay's batches that have stood still for a few pictures, so that they can be drawn once
/// into a kept layer and shown from it while they stay the same. Compositing a premultiplied layer over what lies
/// below gives what drawing its batches there in order gives, so a run is taken only where no other run of the layer
/// shares its pixels, and only where its triangles cover enough of those pixels to be dearer than the copy. Batches of
/// plain colour alone are left to be drawn: they cost no more than the copy.
class StillLayer {
public:
    /// A run of batches [first, end) and the whole tiles of the screen, in pixels, that its triangles may touch.
    struct Run {
        std::size_t first = 0, end = 0;
        std::vector<Rect> areas;
        /// Changes whenever what the run draws or its areas change.
        std::uint64_t key = 0;
    };

    /// Side of a tile, in pixels.
    static constexpr int TILE = 32;
    /// How many pictures in a row a batch must have been the same to be kept.
    static constexpr int STILL_PICTURES = 3;

    /// Reads the batches that this picture draws, in order, from `mesh`'s triangles on a screen of that size.
    void Update(const CanvasMesh& mesh, std::span<const CanvasBatch> batches, Vector2 screen);
    /// The runs to draw from the layer, in order.
    std::span<const Run> Runs() const { return _runs; }
    /// Where the layer lies on the screen: around all the runs' areas, in whole pixels.
    Rect Bounds() const { return _bounds; }
    /// Changes whenever what the layer holds must change.
    std::uint64_t Key() const { return _key; }

private:
    struct Candidate {
        std::size_t first = 0, end = 0;
        double covered = 0; ///< Pixels, counted once for each triangle over them.
        std::vector<std::uint32_t> tiles;
    };

    std::vector<Run> _runs;
    std::vector<Candidate> _candidates;
    std::vector<std::size_t> _order;
    std::vector<bool> _chosen;
    std::vector<std::uint64_t> _hashes;
    std::unordered_map<std::uint64_t, int> _ages, _lastAges;
    std::vector<bool> _taken, _touched;
    Rect _bounds;
    std::uint64_t _key = 0;
};

} // namespace engine
