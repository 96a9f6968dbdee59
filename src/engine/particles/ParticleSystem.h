#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

/// Plays a ParticleEffect at its object: `object.AddComponent<ParticleSystem>("Effects/Confetti")`. Disabling it
/// stops it and clears its particles. All the particles of a picture are one draw call.
class ParticleSystem : public Component, public LiveList<ParticleSystem> {
public:
    explicit ParticleSystem(const std::string& effectPath);
    explicit ParticleSystem(std::shared_ptr<const ParticleEffect> effect);

    const ParticleEffect& Effect() const { return *_effect; }

    /// Starts the effect from its beginning; living particles stay. This and the next two reach the systems of the
    /// active children too.
    void Play();
    /// Stops emitting; living particles live out their time.
    void Stop();
    void Clear();
    /// While it emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Multiplies every particle's colour.
    void SetTint(Color tint) { _tint = tint; }
    /// Off for a system that a canvas draws.
    bool IsDrawnInWorld() const { return _isDrawnInWorld; }
    void SetDrawnInWorld(bool isDrawn) { _isDrawnInWorld = isDrawn; }
    bool IsWorldSpace() const;
    /// Whether an emitter has a trail.
    bool HasTrails() const { return _hasTrails; }

    /// The texture that baked meshes use.
    static const std::shared_ptr<Texture>& Atlas();
    /// Replaces `mesh` by the particles (vertices, uvs, colours, indices), as a viewer with that rotation sees them:
    /// in world space when IsWorldSpace(), otherwise in the object's space.
    void BakeMesh(MeshData& mesh, Quaternion viewer = {}) const;
    void BakeTrailsMesh(MeshData& mesh, Quaternion viewer = {}) const;
    /// Appends trails and particles in world space, with colours premultiplied and their glow taken out of the alpha.
    void AppendToPicture(MeshData& mesh, Quaternion viewer) const;

private:
    friend class Loop;
    class Baker;

    static constexpr int TRAIL_POINTS = 5;

    struct Particle {
        Vector3 position, velocity;
        Color color;
        float age = 0, life = 1, size = 1, roll = 0, spin = 0;
        float scale = 1; ///< Of the object at birth, for a particle in world space.
        std::size_t emitter = 0;
        std::array<Vector3, TRAIL_POINTS> trail; ///< Points that chase the particle, nearest first.
    };

    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void Step(float seconds);
    void EmitDue(float seconds);
    void Emit(std::size_t emitterIndex, Vector3 worldShift);
    void Move(Particle& particle, float seconds) const;

    std::shared_ptr<const ParticleEffect> _effect;
    std::vector<Particle> _particles;
    std::vector<float> _owed; ///< By emitter: the fraction of a particle that its rates have built up.
    RandomStream _random;
    std::optional<Vector3> _lastPosition;
    Color _tint;
    float _time = 0;
    bool _isEmitting = false;
    bool _isDrawnInWorld = true;
    bool _hasTrails = false;
};

} // namespace engine
