#pragma once

// What a canvas hands to the renderer. Batches are cheap: the renderer packs sprites into one atlas and joins
// neighbouring batches, of several canvases too, so a canvas just starts a new one whenever the texture or clip
// changes.

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class PreviewStage;

struct CanvasVertex {
    Vector2 position; ///< In the canvas's own units.
    Vector2 uv;
    Color color; ///< Straight alpha. Multiplies a sprite and fills a glyph.
    /// For a distance field: the value at which the shape ends. Below 0.5 it grows, so an outline is the same glyphs
    /// drawn first with a lower edge.
    float edge = 0.5f;
};

/// A run of triangles with one texture, or else a 3D preview.
struct CanvasBatch {
    std::shared_ptr<const Texture> texture; ///< Null for plain colour. Its format tells a sprite from text.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<Rect> clip; ///< In the canvas's units. Overlays only.

    /// When set, the stage's models are drawn at this place in the order, framed by `stageArea`. Overlays only.
    Ref<PreviewStage> stage;
    Rect stageArea;
    float stageOpacity = 1;
};

/// Triangles of either winding, drawn in order.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<CanvasBatch> batches;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

struct CanvasDraw {
    enum class Space {
        Overlay,    ///< Over the whole scene, in the order given. `matrix` leads to screen pixels, from bottom left.
        World,      ///< Among the scene's transparent things, behind what is nearer. `matrix` leads to the world.
        WorldOnTop, ///< The same, but never hidden by the scene.
    };

    const CanvasMesh* mesh = nullptr; ///< Must last until the picture is drawn.
    Matrix4 matrix;
    Space space = Space::Overlay;
};

/// Called once for each picture, to append every visible canvas with the overlays from back to front.
using CanvasSource = void (*)(std::vector<CanvasDraw>& draws);

} // namespace engine
