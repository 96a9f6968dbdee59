#include "engine/render/gl/GlPainter.h"

#include "engine/core/Time.h"

#include <malloc.h>

namespace engine {

namespace {

/// The shaders' clock wraps after this many seconds, to keep its precision. Their motions repeat within it.
constexpr double CLOCK_PERIOD = 3600;
constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 4;
/// A sixth of a second at sixty pictures a second: more than the loading screen shows before the menu. Holding the
/// compiler much longer raises the peak memory of the shop, whose photos come one to a picture.
constexpr int COMPILER_QUIET_PICTURES = 10;

void SetEnabled(GLenum capability, bool isEnabled)
{
    isEnabled ? glEnable(capability) : glDisable(capability);
}

std::string_view FileOf(Shader shader)
{
    return shader == Shader::Water ? "Water" : shader == Shader::Sky ? "Sky" : "Surface";
}

/// The surface variants that the game's looks take: all are built while the loading screen shows, so that the
/// compiler is needed once, and its memory given back once, however the player goes on.
constexpr std::array SURFACE_FEATURES{
    0u + LIT,
    LIT | TEXTURED,
    0u,
    0u + TEXTURED,
    0u + BLOB,
    PREMULTIPLIED | TEXTURED,
    0u + OUTLINE,
    LIT | REVEAL,
    LIT | TEXTURED | REVEAL,
    LIT | CUT,
    LIT | TEXTURED | CUT,
};

/// Fills a canvas mesh's buffers and lays out its vertices in `array`, which stays bound.
void LoadCanvasVertices(GLuint array, GLuint indices, GLuint vertices, const CanvasMesh& mesh)
{
    glBindVertexArray(array);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STREAM_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
    SetAttribute(3, 4, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, outlineColor));
    SetAttribute(4, 1, GL_FLOAT, sizeof(CanvasVertex), offsetof(CanvasVertex, outlineWidth));
}

} // namespace

GlPainter::GlPainter()
{
    glDepthFunc(GL_LEQUAL);
    for (const unsigned features : SURFACE_FEATURES)
        Program("Surface", features | FOG);
    Program("Water", FOG);
    Program("Sky", 0);
    // The screen's batches keep to one paint each; those in the world have fog, with glyphs, sprites or both.
    for (const unsigned features :
         {0u, 0u + TEXTURED, 0u + GLYPHS, TEXTURED | FOG, GLYPHS | FOG, GLYPHS | TEXTURED | FOG})
        Program("Canvas", features);
    ReleaseCompiler();
}

void GlPainter::SetScene(const Viewpoint& viewpoint, const RenderSettings& settings)
{
    const Sun sun = settings.GetSun();
    const float fogRate = settings.isFogEnabled ? 1 / std::max(settings.fogEnd - settings.fogStart, 0.001f) : 0;
    _viewProjection = viewpoint.viewProjection;
    _scene = {Vector4(viewpoint.eye, std::fmod(Time::Now(), CLOCK_PERIOD)),
              Vector4(Normalize(sun.direction), 0),
              sun.light.ToVector(),
              sun.shade.ToVector(),
              settings.fogColor.ToVector(),
              Vector4(fogRate, -settings.fogStart * fogRate, 0, 0)};
}

void GlPainter::Load(const DrawList& list)
{
    FillBuffer(GL_ARRAY_BUFFER, _instances, list.Instances(), GL_STREAM_DRAW);
}

void GlPainter::Draw(const DrawList::Batch& batch)
{
    const Look& look = *batch.look;
    glEnable(GL_DEPTH_TEST);
    if (const std::string_view file = FileOf(look.shader); file == "Surface") {
        // Fog is a value of the surface's program, not a variant of it: each variant costs the driver memory.
        Look fogged = look;
        fogged.features |= FOG;
        fogged.values[Look::Levels].w = look.features & FOG ? 1.0f : 0.0f;
        Use(file, fogged);
    } else {
        Use(file, look);
    }
    if (look.texture)
        _resources.Bind(*look.texture, 0, look.features & PREMULTIPLIED ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    _resources.Bind(*batch.mesh);

    // An instance is five vectors and one float.
    static_assert(sizeof(Instance) == 5 * sizeof(Vector4) + sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < 6; ++i) {
        SetAttribute(FIRST_INSTANCE_ATTRIBUTE + i, i < 5 ? 4 : 1, GL_FLOAT, sizeof(Instance),
                     batch.firstInstance * sizeof(Instance) + i * sizeof(Vector4));
        glVertexAttribDivisor(FIRST_INSTANCE_ATTRIBUTE + i, 1);
    }
    DrawElements(batch.range, batch.instanceCount);
}

void GlPainter::Load(const CanvasMesh& mesh)
{
    LoadCanvasVertices(_canvasArray, _canvasIndices, _canvasVertices, mesh);
}

void GlPainter::Draw(const CanvasBatch& batch, bool isInWorld)
{
    if (batch.indexCount == 0)
        return;
    SetEnabled(GL_DEPTH_TEST, isInWorld);
    const bool hasGlyphs = batch.paints & GLYPH_PAINT;
    const bool hasSprites = batch.paints & SPRITE_PAINT || (hasGlyphs && batch.paints & PLAIN_PAINT);
    Use("Canvas", {.features = (hasGlyphs ? GLYPHS : 0u) | (hasSprites ? TEXTURED : 0u) | (isInWorld ? FOG : 0u),
                   .blending = Look::Blending::Alpha,
                   .culling = Look::Culling::Off,
                   .writesDepth = false});
    _resources.Bind(batch.glyphs ? *batch.glyphs : *Texture::White(), 1, GL_CLAMP_TO_EDGE);
    _resources.Bind(batch.sprites ? *batch.sprites : *Texture::White(), 0, GL_CLAMP_TO_EDGE);
    glBindVertexArray(_canvasArray);
    DrawElements({batch.firstIndex, batch.indexCount}, 1);
}

void GlPainter::DrawLayer(const GlLayer& layer, Vector2 corner, std::span<const Rect> areas)
{
    if (areas.empty() || layer.Width() == 0 || layer.Height() == 0)
        return;
    _layerQuads.Clear();
    const Vector2 size(layer.Width(), layer.Height());
    for (const Rect& area : areas) {
        const auto first = static_cast<std::uint32_t>(_layerQuads.vertices.size());
        for (const Vector2& at : {area.Min(), Vector2(area.x, area.Max().y), area.Max(), Vector2(area.Max().x, area.y)})
            _layerQuads.vertices.push_back({.position = Vector3(at, 0),
                                            .uv = (at - corner) / size,
                                            .color = Color::White,
                                            .outlineColor = Color::White});
        _layerQuads.indices.insert(_layerQuads.indices.end(),
                                   {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    LoadCanvasVertices(_layerArray, _layerIndices, _layerVertices, _layerQuads);
    glDisable(GL_DEPTH_TEST);
    Use("Canvas",
        {.features = TEXTURED, .blending = Look::Blending::Alpha, .culling = Look::Culling::Off, .writesDepth = false});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer.Texture());
    DrawElements({0, static_cast<std::uint32_t>(_layerQuads.indices.size())}, 1);
    glBindVertexArray(_canvasArray);
}

void GlPainter::Hide(std::span<const Rect> areas, Vector2 screen)
{
    if (areas.empty())
        return;
    _layerQuads.Clear();
    for (const Rect& area : areas) {
        const auto first = static_cast<std::uint32_t>(_layerQuads.vertices.size());
        for (const Vector2& at : {area.Min(), Vector2(area.x, area.Max().y), area.Max(), Vector2(area.Max().x, area.y)})
            _layerQuads.vertices.push_back({.position = Vector3(at, 0), .color = Color::White});
        _layerQuads.indices.insert(_layerQuads.indices.end(),
                                   {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    LoadCanvasVertices(_layerArray, _layerIndices, _layerVertices, _layerQuads);
    glEnable(GL_DEPTH_TEST);
    const Matrix4 scene = std::exchange(_viewProjection, Compose({-1, -1, -1}, {}, {2.0f / screen, 0}));
    Use("Canvas", {.blending = Look::Blending::DepthOnly, .culling = Look::Culling::Off, .writesDepth = true});
    _resources.Bind(*Texture::White(), 1, GL_CLAMP_TO_EDGE);
    _resources.Bind(*Texture::White(), 0, GL_CLAMP_TO_EDGE);
    DrawElements({0, static_cast<std::uint32_t>(_layerQuads.indices.size())}, 1);
    _viewProjection = scene;
    glBindVertexArray(_canvasArray);
}

void GlPainter::BeginLayer(const std::optional<Rect>& clip)
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(RoundToInt(clip->x), RoundToInt(clip->y), std::max(RoundToInt(clip->width), 0),
                  std::max(RoundToInt(clip->height), 0));
    }
}

void GlPainter::EndLayer()
{
    glDisable(GL_SCISSOR_TEST);
}

PictureStats GlPainter::EndPicture()
{
    glBindVertexArray(0);
    // The driver frees a texture's levels into the middle of the heap, where the allocator would keep them.
    // It takes half a millisecond, and copies go a few at a time.
    if (_resources.Sweep())
        malloc_trim(0);
    // A look that the constructor did not foresee needs the compiler again, and such looks come in bursts, when a
    // screen or a level first shows. Once that many pictures have needed none, the driver may free what it keeps for
    // compiling, some 6 MiB, which the next compilation would build again in about 4 ms.
    _quietPictures = std::exchange(_hasCompiled, false) ? 0 : _quietPictures + 1;
    if (_holdsCompiler && _quietPictures >= COMPILER_QUIET_PICTURES)
        ReleaseCompiler();
    return std::exchange(_stats, {});
}

void GlPainter::ReleaseCompiler()
{
    glReleaseShaderCompiler();
    _holdsCompiler = false;
    // The compiler's memory lies amid what stays, where the allocator would keep it.
    malloc_trim(0);
}

void GlPainter::Use(std::string_view shader, const Look& look)
{
    Program(shader, look.features).Use(_viewProjection, _scene, look.values);

    // Shaders write premultiplied colours.
    const bool isAdditive = look.blending == Look::Blending::Additive;
    const GLboolean writesColor = look.blending != Look::Blending::DepthOnly;
    SetEnabled(GL_BLEND, isAdditive || look.blending == Look::Blending::Alpha);
    glBlendFuncSeparate(GL_ONE, isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    glDepthMask(look.writesDepth);
    SetEnabled(GL_CULL_FACE, look.culling != Look::Culling::Off);
    glCullFace(look.culling == Look::Culling::Front ? GL_FRONT : GL_BACK);
    glFrontFace(look.isMirrored ? GL_CCW : GL_CW);
}

const GlProgram& GlPainter::Program(std::string_view shader, unsigned features)
{
    const std::pair key(shader, features);
    if (const auto known = _programs.find(key); known != _programs.end())
        return known->second;
    _hasCompiled = _holdsCompiler = true;
    return _programs.try_emplace(key, std::string(shader), features).first->second;
}

void GlPainter::DrawElements(SubMesh range, std::size_t instances)
{
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(range.firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    if (_isPreparing)
        return;
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(range.indexCount / 3 * instances);
}

} // namespace engine
