/*
 * Shows a creature from its list of nodes. UpdateView starts a mesh job, places the blob shadows
 * and aims the head; ApplyMeshChanges later moves the job's result into the one mesh that the
 * renderer holds. Until then the mesh still shows earlier nodes, which Slice allows for when it
 * copies rings into a piece. Initialize has to come before UpdateView and Slice, as it makes the
 * builder and the mesh.
 */
#include "game/creature/view/CreatureView.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Renderer.h"
#include "game/common/Enums.h"
#include "game/common/SimpleRect.h"
#include "game/config/CounterNProgressBarConfig.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/mesh/CreatureMeshBuilder.h"
#include "game/creature/view/CreatureHead.h"
#include "game/creature/view/EaseScale.h"
#include "game/creature/view/SnakeLevelPlaneController.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::BlobShadow;
using engine::MeshData;

namespace {

constexpr int HEAD_SKIN_SLOT = 1;
/// A blob is soft at its rim, so it is wider than the body.
constexpr float SHADOW_SPREAD = 1.7f;
/// From blob to blob, in their diameters. Any further apart and they would show as beads.
constexpr float SHADOW_SPACING = 0.2f;
// A floor for the drawn size only; the step to the next blob still follows the unclamped size.
constexpr float SMALLEST_SHADOW = 0.6f;

// Walks the nodes from the front and skips those closer than `next`. With a diameter of 1, scales
// of 1 and nodes 0.1 apart, a blob is 1.7 wide and the next is due after 0.34, so blobs fall at 0,
// 0.4 and 0.8.
void CastShadows(BlobShadow& shadow, std::span<const Node> nodes, float diameter)
{
    std::vector<BlobShadow::Spot>& spots = shadow.Spots();
    spots.clear();
    spots.reserve(nodes.size());
    float next = 0;
    for (const Node& node : nodes) {
        if (node.NodeLength < next)
            continue;
        const float size = diameter * node.NodeScale.x * node.EffectNodeScale * SHADOW_SPREAD;
        spots.push_back({node.Position, std::max(size, SMALLEST_SHADOW)});
        next = node.NodeLength + size * SHADOW_SPACING;
    }
}

/// The rings from `firstRing` up to `endRing` as a tube of their own, open at the front.
MeshData CopyRings(const MeshData& body, int ringSize, int firstRing, int endRing)
{
    MeshData piece;
    // Each ring is a run of `ringSize` vertices. With 9 to a ring, rings 2 up to 5 are vertices 18
    // to 44.
    piece.vertices.assign(body.vertices.begin() + firstRing * ringSize, body.vertices.begin() + endRing * ringSize);
    piece.uvs.assign(body.uvs.begin() + firstRing * ringSize, body.uvs.begin() + endRing * ringSize);
    // The body's indices count from its own first vertex, so the piece needs new ones that start
    // at 0.
    WriteTubeTriangles(piece.indices, (endRing - firstRing) * ringSize, ringSize, TubeFront::Open);
    piece.RecalculateNormals();

    // The two points of a ring's seam each saw only half of the surface.
    for (auto ring = piece.normals.begin(); ring != piece.normals.end(); ring += ringSize)
        ring[0] = ring[ringSize - 1] = engine::Normalize(ring[0] + ring[ringSize - 1]);
    return piece;
}

} // namespace

// `_defaultScale` reads `_config`, not the parameter, which has been moved from by then. This
// relies on `_config` being declared before `_defaultScale` in the class.
CreatureView::CreatureView(engine::GameObject& snake, std::shared_ptr<const CreatureConfig> creatureConfig,
                           ICoroutineRunnerService& coroutineRunner)
    : _snakeMeshRenderer(snake.RequireComponent<engine::MeshRenderer>()), _shadow(snake.GetComponent<BlobShadow>()),
      _config(std::move(creatureConfig)), _coroutineRunner(coroutineRunner), _snake(snake),
      _head(snake.GetComponentInChildren<CreatureHead>(engine::Search::IncludeInactive)),
      _defaultScale(_config->FirstLevelSettings.ScaleForTheFirstLevel),
      _levelPlaneController(snake.GetComponentInChildren<SnakeLevelPlaneController>(engine::Search::IncludeInactive))
{}

CreatureView::~CreatureView() = default;

void CreatureView::Initialize()
{
    const CreatureConfig::BodySection& body = _config->Body;
    // The borders have to be ready before the next statement, which hands the builder a copy of
    // the rectangle.
    if (body.UvRect)
        body.UvRect->CalculatePatternBorders();
    _meshBuilder = std::make_unique<CreatureMeshBuilder>(body.VerticesInNode, body.UvRect ? *body.UvRect : SimpleRect(),
                                                         body.Diameter, *_snake);
    const CreatureConfig::HeadSection& head = _config->Head;
    _head->Initialize(head.MinLookDirectionLerpSpeed, head.MaxLookLerpSpeed, head.LookLerpThreshold);
    _mesh = std::make_shared<engine::Mesh>();
    // The renderer gets the mesh once; later results are swapped into this same object.
    _snakeMeshRenderer->SetMesh(_mesh);
}

void CreatureView::Dispose()
{
    _scaleHeadCoroutine.Stop();
    // There is no builder if Initialize never ran.
    if (_meshBuilder)
        _meshBuilder->Dispose();
}

// Body

void CreatureView::UpdateView(const NodeList& nodes, engine::Vector3 upVector, bool isRunning)
{
    UpdateMesh(nodes);
    // Needs at least one node, since the head looks along the first.
    _head->SetLookDirection(nodes.at(0).Direction, upVector);
    _head->SetRunAnimation(isRunning);
}

void CreatureView::UpdateMesh(const NodeList& nodes)
{
    // The shadows below follow the nodes at once, while the mesh changes only when
    // ApplyMeshChanges takes the result.
    _meshBuilder->BuildMesh(nodes);
    if (_shadow)
        CastShadows(*_shadow, nodes, _config->Body.Diameter);
}

void CreatureView::ApplyMeshChanges()
{
    GenerateMeshJob* job = _meshBuilder ? _meshBuilder->TryGetNewMesh() : nullptr;
    if (!job)
        return;

    // The mesh and the job trade buffers, so that nothing is copied or allocated.
    MeshData& data = _mesh->Edit();
    // All five buffers have to change together, because the indices and normals fit only the
    // vertices they were made with. The job is left with the mesh's former buffers.
    data.vertices.swap(job->Vertices);
    data.normals.swap(job->Normals);
    data.uvs.swap(job->UVs);
    data.indices.swap(job->Triangles);
    data.pieces.swap(job->Pieces);
}

// Only reads the nodes and the body's mesh; taking the cut nodes off the creature is left to the
// caller.
void CreatureView::Slice(const NodeList& nodes, int startSlicedNodeIndex)
{
    const MeshData& body = _mesh->Data();
    if (body.vertices.empty())
        return;

    // The mesh has no rings yet for nodes that were added since it was last built, and its last ring is no node's.
    const int ringSize = _config->Body.VerticesInNode + 1;
    // With 8 vertices in a node a ring has 9, so 99 vertices are 11 rings, of which 10 belong to
    // nodes. A list grown to 13 nodes still gives 10, and one cut to 7 gives 7.
    const int endRing = std::min(static_cast<int>(nodes.size()), static_cast<int>(body.vertices.size()) / ringSize - 1);
    // Past this check the piece has at least one ring.
    if (startSlicedNodeIndex < 0 || startSlicedNodeIndex >= endRing)
        return;

    engine::GameObject& piece = engine::GameObject::Create(SLICED_PART_NAME, _snake->Parent());
    piece.SetLayer(LayerType::Default);
    // The vertices are copied unchanged, so the piece takes the snake's pose to show them where
    // the body did.
    piece.SetPosition(_snake->Position());
    piece.SetRotation(_snake->Rotation());
    piece.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(CopyRings(body, ringSize, startSlicedNodeIndex, endRing)),
        _snakeMeshRenderer->SharedMaterial());
    // Ring and node indices match, so the shadow takes the same range as the mesh. The first node
    // of the piece gets a blob however far down the body it lies.
    if (_shadow)
        CastShadows(piece.AddComponent<BlobShadow>(_shadow->Settings()),
                    std::span(nodes.begin() + startSlicedNodeIndex, nodes.begin() + endRing), _config->Body.Diameter);
}

// Looks

void CreatureView::SetHeadTexture(const std::shared_ptr<engine::Material>& headMaterial)
{
    _head->HeadRenderers().SetMaterial(headMaterial, HEAD_SKIN_SLOT);
}

void CreatureView::SetMaterial(const std::shared_ptr<engine::Material>& bodyMaterial,
                               const std::shared_ptr<engine::Material>& headMaterial)
{
    SetHeadTexture(headMaterial);
    _snakeMeshRenderer->SetMaterial(bodyMaterial);
}

void CreatureView::RefreshCounterColor(const std::string& skinKey)
{
    const CounterNProgressBarData* look = Service<ResourcesService>().GetCounterNProgressBarConfig()[skinKey];
    // The level plate is optional too.
    if (look && _levelPlaneController)
        _levelPlaneController->RefreshColor(look->CounterColor);
}

// Head

engine::GameObject& CreatureView::HeadTransform() const
{
    return _head->Host();
}

bool CreatureView::UseHardHeadLookDirection() const
{
    return _head->IsHardLookDirection();
}

void CreatureView::SetUseHardHeadLookDirection(bool isHardLook)
{
    _head->SetHardLookDirection(isHardLook);
}

void CreatureView::MountHat(const engine::Template& hat, HatType hatType)
{
    _head->MountHat(hat, hatType);
}

void CreatureView::RemoveHat()
{
    _head->UnmountHat();
}

void CreatureView::SetRunAnimation(bool isRunning)
{
    _head->SetRunAnimation(isRunning);
}

void CreatureView::OpenMouth()
{
    _head->OpenMouth();
}

void CreatureView::CloseMouth()
{
    _head->CloseMouth();
}

void CreatureView::StartFail()
{
    _head->StartFail();
}

void CreatureView::SetHeadScaleLerp(float newScale, ScaleChange change)
{
    // The sum starts from the first level's scale, not the present one, so repeated calls do not
    // add up. With a first scale of 1 and a maximum of 1.2, a `newScale` of 0.5 gives 1.2, and -2
    // gives 0.
    const engine::Vector3 scale(engine::Clamp(_defaultScale + newScale, 0.0f, _config->Body.MaxSnakeScale));
    // A running ease would go on writing its own scale over the new one, even over one set at
    // once.
    _scaleHeadCoroutine.Stop();
    if (change == ScaleChange::AtOnce)
        HeadTransform().SetLocalScale(scale);
    else
        _scaleHeadCoroutine = _coroutineRunner->StartCoroutine(
            EaseScale(HeadTransform(), scale, _config->Head.ScaleSpeed, _config->Head.ScaleCurve));
}

} // namespace game
