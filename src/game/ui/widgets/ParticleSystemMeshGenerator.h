#pragma once

// Particle effects inside a canvas.

#include "engine/canvas/Graphic.h"
#include "engine/core/Event.h"
#include "engine/render/Mesh.h"

#include <deque>

namespace engine {
class ParticleSystem;
}

namespace game {

/// The one viewpoint from which the interface's particles are baked. It exists while it has users.
class BakingCamera final : public engine::Component {
public:
    static void RegisterConsumer();
    /// Throws when there is no camera.
    static void UnregisterConsumer();
    /// The camera, sized to take in the whole canvas.
    static BakingCamera& GetCamera(const engine::Canvas& canvas);

    float OrthographicSize() const { return _orthographicSize; }

private:
    static inline engine::Ref<BakingCamera> _instance;
    int _consumerCount = 0;
    float _orthographicSize = 0;
};

/// The meshes of one generator, whose memory is reused from picture to picture.
class MeshHelper {
public:
    const engine::MeshData& MainMesh() const { return _mainMesh; }
    engine::MeshData& GetTemporaryMesh();
    /// Merges the temporary meshes taken since the last merge into the main one, each as a sub-mesh of its own.
    void CombineTemporaryMeshes(const engine::Matrix4& matrix);
    void Clear();

private:
    engine::MeshData _mainMesh;
    std::deque<engine::MeshData> _temporaryMeshes;
    std::size_t _nextTemporaryMesh = 0;
};

/// Draws the particle system on its object as a graphic, so that it is sorted, faded and masked like any other.
class ParticleSystemMeshGenerator final : public engine::Graphic {
public:
    /// Bakes the particles as they are now. Runs by itself before each picture.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(engine::GraphicMesh& mesh) override;

    engine::Ref<engine::ParticleSystem> _particleSystem;
    MeshHelper _meshHelper;
    bool _isRegistered = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
