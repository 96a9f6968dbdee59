#pragma once

#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/CanvasMesh.h"

namespace engine {

/// The triangles of one root canvas: placed in the world, clipped, and from back to front.
class CanvasContent {
public:
    /// A shown `OverlayBand`: its rectangle in screen pixels, and how much it shows.
    struct Band {
        Rect area;
        float alpha = 1;
    };

    void Rebuild(Canvas& root);

    const CanvasMesh& GetMesh() const { return _mesh; }
    /// The sorting order of each of the mesh's batches.
    std::span<const int> Orders() const { return _orders; }
    /// Differs after each rebuild, and between canvases.
    std::uint64_t Revision() const { return _revision; }
    /// Meaningless for an empty mesh.
    Bounds WorldBounds() const { return _bounds; }
    /// The bands of a screen canvas, from back to front.
    std::span<const Band> Bands() const { return _bands; }

private:
    void AddGraphic(const CanvasTree::Node& node);
    void AddPreview(const CanvasTree::Node& node, Ref<PreviewStage> stage);
    void AddSection(const CanvasTree::Node& node, const GraphicMesh& source, const GraphicMesh::Paint& paint,
                    std::span<const std::uint32_t> indices);
    /// Keeps the triangles from `firstIndex` on as the mesh's cover if they are an opaque layer over the screen.
    void NoteCover(std::uint32_t firstIndex);
    /// Keeps the screen areas where the upright quads of these source indices, whose vertices lie `offset` on in the
    /// mesh, let nothing through.
    void NoteOpaqueAreas(const GraphicMesh::Paint& paint, std::span<const std::uint32_t> indices, std::uint32_t offset);
    void AddClipped(std::span<const std::uint32_t, 3> triangle);
    void AddBatch(CanvasBatch batch, int order);

    CanvasMesh _mesh;
    std::vector<int> _orders;
    std::uint64_t _revision = 0;
    bool _isOnScreen = false;
    bool _keepsPaintsApart = false;
    Bounds _bounds;
    std::vector<Band> _bands;

    // Working space, kept so that a rebuild allocates nothing.
    CanvasTree _tree;
    std::vector<Vector4> _clipPlanes;
    std::vector<CanvasVertex> _polygon;
    std::vector<CanvasVertex> _clipped;
};

/// How much of a world label with this rectangle on the screen shows beside `bands`: 1 at `margin` pixels or more
/// from each, falling to 0 as it reaches one that shows fully.
float BandVisibility(Rect label, std::span<const CanvasContent::Band> bands, float margin);

/// Whether the batches of a space keep to one kind of paint each. A screen's panels are large, and a draw call costs
/// less than shading all of them with the shader of the costliest paint; labels in the world are small and many.
bool KeepsPaintsApart(CanvasSpace space);
/// Extends `batch` by `next`, whose triangles follow its own, if one draw call can paint both.
bool TryMerge(CanvasBatch& batch, const CanvasBatch& next, bool keepsPaintsApart);

} // namespace engine
