#include "engine/render/Graphics.h"

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/PreviewStage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/StillLayer.h"
#include "engine/render/gl/GlLayer.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlTarget.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <chrono>

namespace engine {

namespace {

constexpr Color PLAIN_ZENITH = Color::Hex(0x58B8FF);

Graphics* current = nullptr;

Look BlendedLook(int queue, unsigned features)
{
    Look look{.features = features,
              .queue = queue,
              .blending = Look::Blending::Alpha,
              .culling = Look::Culling::Off,
              .writesDepth = false};
    look.values[Look::Tiling] = {1, 1, 0, 0};
    return look;
}

/// The rasteriser builds its code for a look at the look's first draw, 5 to 10 ms each, so a screen that shows several
/// new ones at once hitches. These are the looks of most screens: plain and textured surfaces, lit or not (with fog
/// or without, which is a value of one program, as for previews and photos), and the water of the menu's and the
/// levels' world. Only the shader, its features and the state of the draw make the code; a look's values, its
/// texture's content and the mesh do not.
const std::array PREPARED_LOOKS{
    Look{.shader = Shader::Lit, .features = LIT | FOG},
    Look{.shader = Shader::Lit, .features = LIT | TEXTURED | FOG},
    Look{.shader = Shader::Unlit, .features = TEXTURED | FOG},
    Look{.shader = Shader::Unlit, .features = FOG},
    Look{.shader = Shader::Water, .features = FOG},
};

/// How long a picture may spend on making looks ready beyond the first: the loading screen's pictures leave room for
/// one or two more each, and a slow machine, which shows fewer of them, still gets there before the menu.
constexpr std::chrono::milliseconds PREPARING_SHARE{8};

/// What the looks are drawn with when they are made ready: a triangle with no area, and textures of the kinds that
/// materials, sprites and glyphs have.
struct Preparation {
    Mesh point{MeshData{.vertices = {{}, {}, {}}, .indices = {0, 1, 2}}};
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(8, 8);
    std::shared_ptr<Texture> glyphs = std::make_shared<Texture>(8, 8, Texture::Format::DistanceField);
    CanvasMesh label{
        .vertices = {{}, {}, {}},
        .indices = {0, 1, 2},
        .batches = {{.sprites = picture, .glyphs = glyphs, .indexCount = 3, .paints = SPRITE_PAINT | GLYPH_PAINT}}};
};

/// A stage's own view, placed so that its framing fills `area` of the screen.
Viewpoint ViewpointOf(const PreviewStage& stage, Rect area, Vector2 screen)
{
    const PreviewStage::Wiring& framing = stage.Framing();
    const float fieldOfView = framing.fieldOfView * DEG_TO_RAD;
    const float distance = framing.viewHeight / 2 / std::tan(fieldOfView / 2);
    const Quaternion rotation = Euler(framing.pitch, 0, 0);
    const Vector3 eye = framing.target - rotation * Vec::Forward * distance;
    const Matrix4 toArea = Compose({area.Center() / screen * 2.0f - 1.0f, 0}, {}, {area.Size() / screen, 1});
    return {toArea * glm::perspectiveLH_NO(fieldOfView, area.width / area.height, distance / 10, distance * 10) *
                glm::inverse(Compose(eye, rotation, Vec::One)),
            eye};
}

} // namespace

struct Graphics::Device {
    /// `hidden` are the overlay's opaque areas of a screen of that size, where the world is not shaded.
    void DrawWorld(const Camera& camera, const CanvasMesh* canvases, std::span<const Rect> hidden, Vector2 screen)
    {
        RenderSettings settings = RenderSettings::Current();
        settings.isFogEnabled &= !isBackgroundTransparent;
        const Viewpoint viewpoint{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Host().Position(),
                                  settings.isFogEnabled ? std::optional(settings.fogEnd) : std::nullopt};
        list.Begin(viewpoint);
        for (const Renderer* renderer : Renderer::Live())
            if (!renderer->Stage())
                list.Add(*renderer);
        AddShadows(settings);
        AddParticles(camera);
        if (!isBackgroundTransparent)
            AddSky(settings);
        list.End();
        painter.Hide(hidden, screen);
        painter.Load(list);

        // The world ends where the fog is complete, which lowers the horizon into the view of a camera looking down.
        painter.SetScene({camera.ProjectionMatrix(viewpoint.fogEnd) * camera.ViewMatrix(), viewpoint.eye}, settings);
        DrawBatches(list);
        if (canvases && !canvases->batches.empty()) {
            painter.Load(*canvases);
            for (const CanvasBatch& batch : canvases->batches)
                painter.Draw(batch, true);
        }
    }

    void AddShadows(const RenderSettings& settings)
    {
        patches.clear();
        const std::function<bool(const Bounds&)> mayShow = [this](const Bounds& bounds) {
            return list.IsInView(bounds);
        };
        for (const BlobShadow* shadow : BlobShadow::Live())
            shadow->AppendPatches(patches, mayShow);

        MeshData& mesh = shadows.Edit();
        mesh.Clear();
        for (const BlobShadow::Patch& patch : patches) {
            const Vector3 reach = glm::abs(patch.right) + glm::abs(patch.forward);
            if (!list.IsInView({patch.center - reach, patch.center + reach}))
                continue;
            const auto at = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
                mesh.vertices.push_back(patch.center + patch.right * corner.x + patch.forward * corner.y);
                mesh.uvs.push_back(corner);
                mesh.colors.push_back(Color::White.WithAlpha(patch.opacity));
            }
            mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        }
        list.Add(shadows, BlendedLook(DrawList::SHADOW_QUEUE, BLOB | FOG), settings.GetSun().shadow);
    }

    void AddParticles(const Camera& camera)
    {
        MeshData& mesh = particles.Edit();
        mesh.Clear();
        for (const ParticleSystem* system : ParticleSystem::Live())
            if (system->IsDrawnInWorld() && system->ParticleCount() > 0)
                system->AppendToPicture(mesh, camera.Host().Rotation());
        if (mesh.indices.empty())
            return;
        Look look = BlendedLook(DrawList::PARTICLE_QUEUE, TEXTURED | PREMULTIPLIED);
        look.texture = ParticleSystem::Atlas().get();
        list.Add(particles, look);
    }

    void AddSky(const RenderSettings& settings)
    {
        Look look{
            .shader = Shader::Sky, .queue = DrawList::SKY_QUEUE, .culling = Look::Culling::Off, .writesDepth = false};
        const bool hasOwnHorizon = settings.skybox && settings.skybox->Has(PropertyId::SecondColor);
        look.values[Look::Second] =
            hasOwnHorizon ? settings.skybox->GetVector(PropertyId::SecondColor) : settings.fogColor.ToVector();
        list.Add(screenQuad, look, settings.skybox ? settings.skybox->GetColor() : PLAIN_ZENITH);
    }

    /// Picks the overlay's batches that lie over the cover, if there is one, and draws into the layer what stood
    /// still in them, unless the layer holds it already. Before the picture begins, so that its drawing is not cut in
    /// two.
    void PrepareOverlay(const CanvasMesh& mesh, Vector2 screen, const std::optional<std::uint32_t>& cover)
    {
        shown.clear();
        for (CanvasBatch batch : mesh.batches) {
            const std::uint32_t end = batch.firstIndex + batch.indexCount;
            if (cover && (batch.stage ? batch.firstIndex <= *cover : end <= *cover))
                continue;
            batch.firstIndex = std::max(batch.firstIndex, cover.value_or(0));
            batch.indexCount = end - batch.firstIndex;
            shown.push_back(std::move(batch));
        }
        still.Update(mesh, shown, screen);
        if (still.Runs().empty()) {
            layer.reset();
            return;
        }
        if (layer && layerKey == still.Key())
            return;
        // The layer covers only the runs' tiles, whose corners lie on whole pixels.
        const Rect bounds = still.Bounds();
        // Where it lies as it did, a run that it holds as it is now keeps its pixels: no other run shares its tiles.
        // Only the others are drawn, over their tiles cleared.
        const bool isResumed = layer && bounds == layerBounds;
        const auto isHeld = [&](const StillLayer::Run& run) {
            return isResumed && std::ranges::find(layerRuns, run.key) != layerRuns.end();
        };
        GlLayer& kept = layer ? *layer : layer.emplace();
        if (isResumed) {
            cleared.clear();
            for (const StillLayer::Run& run : still.Runs())
                if (!isHeld(run))
                    for (const Rect& area : run.areas)
                        cleared.push_back({area.x - bounds.x, area.y - bounds.y, area.width, area.height});
            kept.Resume(cleared);
        } else {
            kept.Begin(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
        }
        painter.Load(mesh);
        painter.SetScene({Compose({-1 - 2 * bounds.x / bounds.width, -1 - 2 * bounds.y / bounds.height, 0}, {},
                                  {2.0f / bounds.Size(), 0})},
                         {});
        for (const StillLayer::Run& run : still.Runs())
            if (!isHeld(run))
                for (std::size_t i = run.first; i < run.end; ++i)
                    painter.Draw(shown[i], false);
        // Finished before the picture is begun: while the layer's drawing were still going on, the device would bin
        // the picture into a second scene of its own and keep that scene's memory from then on.
        glFinish();
        layerKey = still.Key();
        layerBounds = bounds;
        layerRuns.clear();
        for (const StillLayer::Run& run : still.Runs())
            layerRuns.push_back(run.key);
    }

    /// Draws the batches that PrepareOverlay picked, the still runs from the layer.
    void DrawOverlay(const CanvasMesh& mesh, Vector2 screen)
    {
        painter.Load(mesh);
        const std::span runs = still.Runs();
        auto run = runs.begin();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            painter.SetScene(FlatView(screen), {});
            if (run != runs.end() && run->first == i) {
                painter.DrawLayer(*layer, still.Bounds().Min(), run->areas);
                i = run->end - 1;
                ++run;
                continue;
            }
            if (shown[i].stage) {
                DrawStage(shown[i], screen);
                painter.SetScene(FlatView(screen), {});
            }
            painter.Draw(shown[i], false);
        }
    }

    static Viewpoint FlatView(Vector2 screen) { return {Compose({-1, -1, 0}, {}, {2.0f / screen, 0})}; }

    void DrawStage(const CanvasBatch& batch, Vector2 screen)
    {
        const Matrix4 toStage = glm::inverse(batch.stage->Host().LocalToWorld());
        if (batch.stageArea.width <= 0 || batch.stageArea.height <= 0 || !IsFinite(Vector3(toStage[3])))
            return;
        staged.clear();
        std::optional<Bounds> whole;
        for (const Renderer* renderer : Renderer::Live()) {
            if (renderer->Stage() != batch.stage.Get() || !renderer->GetMesh())
                continue;
            const Bounds bounds =
                renderer->GetMesh()->GetBounds().Transformed(toStage * renderer->Host().LocalToWorld());
            whole = whole.value_or(bounds);
            whole->Encapsulate(bounds.min);
            whole->Encapsulate(bounds.max);
            staged.push_back(renderer);
        }

        const Viewpoint viewpoint = ViewpointOf(*batch.stage, batch.stageArea, screen);
        apartList.Begin(viewpoint);
        for (const Renderer* renderer : staged)
            apartList.Add(*renderer, &toStage, &*whole, batch.stageOpacity);
        apartList.End();
        painter.Load(apartList);
        painter.SetScene(viewpoint, {});
        GlPainter::BeginLayer(batch.stageClip);
        DrawBatches(apartList);
        GlPainter::EndLayer();
    }

    void DrawBatches(const DrawList& drawn)
    {
        for (const DrawList::Batch& batch : drawn.Batches())
            painter.Draw(batch);
    }

    /// Makes the looks that most screens draw ready, and after them a world label's, from the second picture on (the
    /// first has enough of its own): one a picture, and more while the picture's share lasts. What is drawn covers no
    /// pixel.
    void PrepareLooks()
    {
        if (pictures++ == 0 || !preparation)
            return;
        const auto end = std::chrono::steady_clock::now() + PREPARING_SHARE;
        const Viewpoint nowhere;
        painter.SetPreparing(true);
        painter.SetScene(nowhere, {});
        do {
            if (preparedLooks < PREPARED_LOOKS.size()) {
                Look look = PREPARED_LOOKS[preparedLooks++];
                if (look.features & TEXTURED)
                    look.texture = preparation->picture.get();
                apartList.Begin(nowhere);
                apartList.Add(preparation->point, look, Color::White);
                apartList.End();
                painter.Load(apartList);
                DrawBatches(apartList);
            } else {
                painter.Load(preparation->label);
                painter.Draw(preparation->label.batches.front(), true);
                preparation.reset();
            }
        } while (preparation && std::chrono::steady_clock::now() < end);
        painter.SetPreparing(false);
    }

    GlTarget target;
    std::optional<GlTarget> apart; ///< Kept only until the next picture.
    GlPainter painter;
    DrawList list;
    /// For the stages and the pictures drawn apart, so that the world's list keeps what it merged for the next picture.
    DrawList apartList;
    Mesh shadows, particles, screenQuad{Shapes::Quad({2, 2})};
    std::vector<BlobShadow::Patch> patches;
    std::vector<const Renderer*> staged;
    std::vector<CanvasBatch> shown; ///< The overlay's batches that this picture draws.
    StillLayer still;
    std::optional<GlLayer> layer; ///< Held only while some of the overlay stands still.
    std::uint64_t layerKey = 0;
    Rect layerBounds;                     ///< Where the layer lies on the screen.
    std::vector<std::uint64_t> layerRuns; ///< The keys of the runs that it holds.
    std::vector<Rect> cleared;            ///< In the layer's pixels.
    bool isBackgroundTransparent = false;
    bool isOnSurface = false;
    std::optional<Preparation> preparation{std::in_place};
    std::size_t preparedLooks = 0;
    int pictures = 0;
};

Graphics::Graphics() : _device(std::make_unique<Device>())
{
    current = this;
}

Graphics::~Graphics()
{
    if (current == this)
        current = nullptr;
}

Graphics* Graphics::Current()
{
    return current;
}

PictureStats Graphics::Draw(int width, int height, const CanvasPicture& canvases)
{
    _device->apart.reset();
    // What lies under an opaque layer over the whole picture cannot be seen, and is not drawn.
    const std::optional<CanvasCover> cover = canvases.overlay ? canvases.overlay->cover : std::nullopt;
    const bool isCovered = cover && cover->area.x <= 0 && cover->area.y <= 0 && cover->area.Max().x >= width &&
                           cover->area.Max().y >= height;
    const bool hasOverlay = canvases.overlay && !canvases.overlay->batches.empty();
    static const CanvasMesh nothing;
    _device->PrepareOverlay(hasOverlay ? *canvases.overlay : nothing, {width, height},
                            isCovered ? std::optional(cover->firstIndex) : std::nullopt);
    _device->target.Begin(width, height,
                          _device->isBackgroundTransparent ? Color::Clear : RenderSettings::Current().fogColor,
                          _device->isOnSurface);
    if (const Camera* camera = Camera::Main(); camera && !isCovered)
        _device->DrawWorld(*camera, canvases.world,
                           hasOverlay ? std::span(canvases.overlay->opaqueAreas) : std::span<const Rect>(),
                           {width, height});
    if (hasOverlay)
        _device->DrawOverlay(*canvases.overlay, {width, height});
    _device->PrepareLooks();
    _device->target.End();
    return _device->painter.EndPicture();
}

void Graphics::CopyToSurface(int surfaceWidth, int surfaceHeight)
{
    _device->target.CopyToSurface(surfaceWidth, surfaceHeight);
}

void Graphics::SetDrawingOnSurface(bool isOnSurface)
{
    _device->isOnSurface = isOnSurface;
}

void Graphics::Finish()
{
    glFinish();
}

Texture Graphics::ReadPicture()
{
    return _device->target.Read();
}

Texture Graphics::DrawApart(std::span<const Renderer* const> renderers, const Viewpoint& viewpoint, int side)
{
    GlTarget& apart = _device->apart ? *_device->apart : _device->apart.emplace();
    apart.Begin(side, side, Color::Clear);
    DrawList& list = _device->apartList;
    list.Begin(viewpoint);
    for (const Renderer* renderer : renderers)
        list.Add(*renderer);
    list.End();
    _device->painter.Load(list);
    _device->painter.SetScene(viewpoint, {});
    _device->painter.SetApart(true);
    _device->DrawBatches(list);
    apart.End();
    Texture picture = apart.Read();
    _device->painter.EndPicture();
    _device->painter.SetApart(false);
    return picture;
}

void Graphics::SetTransparentBackground(bool isTransparent)
{
    _device->isBackgroundTransparent = isTransparent;
}

} // namespace engine
