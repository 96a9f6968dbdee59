/*
 * Turns a particle system into canvas geometry. Before each canvas render, Refresh bakes particles
 * and trails into temporary meshes, merges them in the object's own space and marks the graphic
 * dirty; BuildMesh then copies the merged mesh out. All generators share one counted viewpoint,
 * which the first to register creates and the last to leave destroys.
 */
#include "game/ui/widgets/ParticleSystemMeshGenerator.h"

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Loop.h"

namespace game {

using engine::Matrix4;
using engine::MeshData;

void BakingCamera::RegisterConsumer()
{
    if (!_instance) {
        engine::GameObject& object = engine::GameObject::Create("BakingCamera");
        _instance = object.AddComponent<BakingCamera>();
        object.KeepAcrossScenes();
        object.SetActive(false);
    }
    ++_instance->_consumerCount;
}

void BakingCamera::UnregisterConsumer()
{
    if (!_instance)
        throw std::logic_error("BakingCamera has no instance");
    // The shared reference is emptied before the object is destroyed, so the next consumer creates
    // a new one.
    if (--_instance->_consumerCount == 0)
        std::exchange(_instance, nullptr)->Host().Destroy();
}

BakingCamera& BakingCamera::GetCamera(const engine::Canvas& canvas)
{
    const engine::Vector2 size = canvas.GetRectTransform().Size();
    // A canvas of 1920 by 1080 at a scale factor of 0.5 gives 960.
    _instance->_orthographicSize = std::max(size.x, size.y) * canvas.ScaleFactor();
    return *_instance;
}

MeshData& MeshHelper::GetTemporaryMesh()
{
    // Growing a deque at its end leaves references to its elements valid, so a mesh handed out
    // earlier can still be used after this.
    if (_nextTemporaryMesh == _temporaryMeshes.size())
        _temporaryMeshes.emplace_back();
    return _temporaryMeshes[_nextTemporaryMesh++];
}

void MeshHelper::CombineTemporaryMeshes(const Matrix4& matrix)
{
    // Resetting the counter lets the next bake reuse the same meshes from the first on. Clear does
    // not reset it, so every round of taking meshes has to end with this merge.
    const std::size_t count = std::exchange(_nextTemporaryMesh, 0);
    for (std::size_t i = 0; i < count; ++i)
        _mainMesh.Append(_temporaryMeshes[i], matrix, engine::Color::White, static_cast<int>(i));
}

void MeshHelper::Clear()
{
    _mainMesh.Clear();
    for (MeshData& mesh : _temporaryMeshes)
        mesh.Clear();
}

void ParticleSystemMeshGenerator::OnCreate()
{
    _particleSystem = Host().RequireComponent<engine::ParticleSystem>();
    _particleSystem->SetDrawnInWorld(false);
}

void ParticleSystemMeshGenerator::OnEnable()
{
    Graphic::OnEnable();
    _subscriptions.Add(engine::Canvas::OnWillRender().Subscribe(this, &ParticleSystemMeshGenerator::Refresh));
}

void ParticleSystemMeshGenerator::OnDisable()
{
    Graphic::OnDisable();
    _subscriptions.Clear();
    // Drops the baked geometry, so that nothing stale is drawn when the object is enabled again.
    _meshHelper = {};
    SetMeshDirty();
    // At quit the camera may have gone first.
    if (std::exchange(_isRegistered, false) && !engine::Application::IsQuitting())
        BakingCamera::UnregisterConsumer();
}

void ParticleSystemMeshGenerator::Refresh()
{
    const engine::Canvas* canvas = RootCanvas();
    if (!canvas)
        return;
    // The flag pairs each registration with one removal in OnDisable. Registering comes before the
    // early returns below, so the camera exists by the time GetCamera uses it.
    if (!std::exchange(_isRegistered, true))
        BakingCamera::RegisterConsumer();

    const engine::ParticleSystem& particles = *_particleSystem;
    // An effect at rest must not make the canvas rebuild itself.
    if (particles.ParticleCount() == 0 && _meshHelper.MainMesh().vertices.empty())
        return;
    _meshHelper.Clear();
    // Also reached once after the last particle has died: the old mesh is emptied and the graphic
    // rebuilt, and from the next refresh on the check above returns early.
    SetMeshDirty();
    if (particles.ParticleCount() == 0)
        return;

    const engine::Quaternion viewer = BakingCamera::GetCamera(*canvas).Host().Rotation();
    particles.BakeMesh(_meshHelper.GetTemporaryMesh(), viewer);
    if (particles.HasTrails())
        particles.BakeTrailsMesh(_meshHelper.GetTemporaryMesh(), viewer);
    // Particles simulated in world space are baked in world coordinates and must be brought back
    // into this object's space; the others need no change.
    _meshHelper.CombineTemporaryMeshes(particles.IsWorldSpace() ? glm::inverse(Host().LocalToWorld()) : Matrix4(1));
}

void ParticleSystemMeshGenerator::BuildMesh(engine::GraphicMesh& mesh)
{
    const MeshData& baked = _meshHelper.MainMesh();
    if (baked.vertices.empty())
        return;
    mesh.Begin({.texture = engine::ParticleSystem::Atlas()});
    // Leaving z out flattens the particles onto the canvas.
    for (std::size_t i = 0; i < baked.vertices.size(); ++i)
        mesh.vertices.push_back({engine::Vector2(baked.vertices[i]), baked.uvs[i], baked.colors[i]});
    // The vertices were copied one for one and in order, which these indices rely on.
    mesh.indices = baked.indices;
}

} // namespace game
