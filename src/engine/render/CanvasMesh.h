#pragma once

// What the canvases hand to the renderer for one picture: triangles that are already placed, clipped and sorted.

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class PreviewStage;

struct CanvasVertex {
    Vector3 position;
    Vector2 uv;
    Color color; ///< Straight alpha. Multiplies a sprite and fills a glyph.
    Color outlineColor;
    /// Below 0 the triangle shows the batch's sprites. Otherwise it shows its glyphs, filled down to a distance value
    /// of 0.5 and outlined down to 0.5 minus this.
    float outlineWidth = -1;
};

/// The kinds of paint in a batch, as bits: a batch of one kind is drawn by a cheaper shader.
enum CanvasPaint : unsigned {
    PLAIN_PAINT = 1 << 0,  ///< Plain colour, from the white of the sprites' texture.
    SPRITE_PAINT = 1 << 1, ///< Sprites.
    GLYPH_PAINT = 1 << 2,  ///< Glyphs.
};

/// One draw call's run of triangles, or else a 3D preview.
struct CanvasBatch {
    std::shared_ptr<const Texture> sprites; ///< Null for plain colour.
    std::shared_ptr<const Texture> glyphs;  ///< A distance field, or null.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    unsigned paints = 0; ///< CanvasPaint bits.

    /// When set, the stage's models are drawn at this place in the order, framed by `stageArea`. Overlay only.
    Ref<PreviewStage> stage;
    Rect stageArea;
    std::optional<Rect> stageClip;
    float stageOpacity = 1;
};

/// An opaque layer: nothing drawn before it shows through `area`.
struct CanvasCover {
    std::uint32_t firstIndex = 0; ///< Where its triangles begin.
    Rect area;
};

/// Triangles of either winding, drawn in order.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<CanvasBatch> batches;
    /// The last opaque layer over the whole screen, if any. Overlay only.
    std::optional<CanvasCover> cover;
    /// Screen rectangles that its triangles paint wholly opaque, in any order: what lies under the overlay does not
    /// show through them. Overlay only.
    std::vector<Rect> opaqueAreas;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        batches.clear();
        cover.reset();
        opaqueAreas.clear();
    }
};

/// The meshes must last until the picture is drawn. Either may be null.
struct CanvasPicture {
    /// In the world. Drawn over the scene's transparent things and its particles, but behind what is solid.
    const CanvasMesh* world = nullptr;
    /// In screen pixels from the bottom left, over everything.
    const CanvasMesh* overlay = nullptr;
};

} // namespace engine
