#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlLayer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

#include <map>

namespace engine {

/// Issues the draw calls of a picture and counts them.
class GlPainter {
public:
    /// Compiles the shaders of every look that the game's content takes, then lets the driver free its compiler.
    GlPainter();

    /// Sets the view and the light for what follows.
    void SetScene(const Viewpoint& viewpoint, const RenderSettings& settings);

    /// Uploads a list's instances; its batches can then be drawn.
    void Load(const DrawList& list);
    void Draw(const DrawList::Batch& batch);
    /// The same for a canvas mesh.
    void Load(const CanvasMesh& mesh);
    void Draw(const CanvasBatch& batch, bool isInWorld);

    /// Copies these areas of a layer whose bottom left lies at `corner`, in the picture's pixels, to the same pixels of
    /// the picture, over what is there.
    void DrawLayer(const GlLayer& layer, Vector2 corner, std::span<const Rect> areas);
    /// Writes the nearest depth over these areas of a screen of that size, and no colour, so that the depth test
    /// rejects whatever is drawn there next before it is shaded.
    void Hide(std::span<const Rect> areas, Vector2 screen);

    /// Starts a new depth buffer, and confines drawing to `clip`, in pixels, until EndLayer.
    static void BeginLayer(const std::optional<Rect>& clip);
    static void EndLayer();

    /// Returns what the picture cost.
    PictureStats EndPicture();
    /// Marks what follows as a picture apart: the device copies that it alone needs go at its end.
    void SetApart(bool isApart) { _resources.SetApart(isApart); }
    /// Marks what follows as drawn only so that the device has made ready to draw its looks: it is left out of the
    /// picture's cost.
    void SetPreparing(bool isPreparing) { _isPreparing = isPreparing; }

private:
    void Use(std::string_view shader, const Look& look);
    const GlProgram& Program(std::string_view shader, unsigned features);
    void ReleaseCompiler();
    void DrawElements(SubMesh range, std::size_t instances);

    GlResources _resources;
    std::map<std::pair<std::string_view, unsigned>, GlProgram> _programs;
    bool _holdsCompiler = true;
    bool _hasCompiled = true; ///< In this picture.
    int _quietPictures = 0;   ///< Drawn one after another without compiling.
    bool _isPreparing = false;
    GlBuffer _instances, _canvasVertices, _canvasIndices;
    GlVertexArray _canvasArray;
    GlBuffer _layerVertices, _layerIndices;
    GlVertexArray _layerArray;
    CanvasMesh _layerQuads;
    Matrix4 _viewProjection;
    std::array<Vector4, 6> _scene; ///< The shaders' `uScene`; Common.glsl names the entries.
    PictureStats _stats;
};

} // namespace engine
