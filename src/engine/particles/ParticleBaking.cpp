// The part of ParticleSystem that turns its particles into triangles.

#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

/// The atlas has its cells in the order of ParticleSprite from its top left.
constexpr int ATLAS_COLUMNS = 4;
// 20 cells, of which the 18 sprites fill the first ones. A new sprite needs its picture at the
// matching place.
constexpr int ATLAS_ROWS = 5;

// `inCell` runs from 0 to 1 from the cell's lower left. Rows are counted from the top but v grows
// upward, hence the flip: Star is 4, so column 0 and row 3 from below, starting at (0, 0.6).
Vector2 AtlasUv(ParticleSprite sprite, Vector2 inCell)
{
    const int cell = static_cast<int>(sprite);
    return (Vector2(cell % ATLAS_COLUMNS, ATLAS_ROWS - 1 - cell / ATLAS_COLUMNS) + inCell) /
           Vector2(ATLAS_COLUMNS, ATLAS_ROWS);
}

} // namespace

// Appends particles to a mesh as strips of rungs, each rung being two vertices: a particle has 2
// rungs, a trail one more than TRAIL_POINTS. It keeps references to the system and the mesh, so
// both must outlive it.
class ParticleSystem::Baker {
public:
    // `Picture` always bakes in world space and works the glow into the colours; `Mesh` does
    // neither by itself.
    enum class Purpose { Mesh, Picture };

    Baker(const ParticleSystem& system, MeshData& mesh, Quaternion viewer, Purpose purpose)
        : _system(system), _mesh(mesh), _viewer(viewer), _purpose(purpose)
    {
        // Otherwise the identity and a scale of 1 remain, and the mesh stays in the object's own
        // space. A single world-space emitter moves the whole mesh to world space, because one
        // mesh cannot mix the two.
        if (purpose == Purpose::Picture || system.IsWorldSpace()) {
            _fromLocal = system.Host().LocalToWorld();
            _localScale = std::abs(system.Host().WorldScale().x);
        }
    }

    void AddParticles()
    {
        for (const Particle& particle : _system._particles) {
            const ParticleEmitter& emitter = EmitterOf(particle);
            const Quaternion pose = PoseOf(particle);
            // Half the size to either side: size 0.4 with aspect 2 gives a quad 0.4 wide and 0.8
            // high.
            const float half = WidthOf(particle) / 2;
            const Vector3 center = Place(particle, particle.position), up = pose * Vec::Up * (half * emitter.aspect);
            const Color color = ColorOf(particle);
            AddRung(center - up, pose * Vec::Right * half, emitter.sprite, 0, color, false);
            AddRung(center + up, pose * Vec::Right * half, emitter.sprite, 1, color, true);
        }
    }

    void AddTrails()
    {
        for (const Particle& particle : _system._particles) {
            if (EmitterOf(particle).trail <= 0)
                continue;
            const Vector3 head = Place(particle, particle.position);
            // At right angles to both the trail and the view, which turns the strip's flat side to
            // the viewer. One direction serves the whole trail.
            const Vector3 side =
                Normalize(Cross(Place(particle, particle.trail.back()) - head, _viewer * Vec::Forward));
            // Rung 0 is the particle itself, and rung i is trail point i - 1. The share falls from
            // 1 to 0, so width and opacity both run out at the tail.
            for (int i = 0; i <= TRAIL_POINTS; ++i) {
                const float share = 1 - static_cast<float>(i) / TRAIL_POINTS;
                AddRung(i == 0 ? head : Place(particle, particle.trail[i - 1]),
                        side * (WidthOf(particle) * 0.3f * share), ParticleSprite::Disc, 0.5f, ColorOf(particle, share),
                        i > 0);
            }
        }
    }

private:
    const ParticleEmitter& EmitterOf(const Particle& particle) const
    {
        return _system._effect->emitters[particle.emitter];
    }

    Vector3 Place(const Particle& particle, Vector3 point) const
    {
        return EmitterOf(particle).isWorldSpace ? point : TransformPoint(_fromLocal, point);
    }

    float WidthOf(const Particle& particle) const
    {
        const ParticleEmitter& emitter = EmitterOf(particle);
        // A world-space particle keeps the scale it was born with, while the others follow the
        // object's present one.
        return particle.size * emitter.sizeOverLife.Evaluate(particle.age / particle.life) *
               (emitter.isWorldSpace ? particle.scale : _localScale);
    }

    Color ColorOf(const Particle& particle, float opacity = 1) const
    {
        const ParticleEmitter& emitter = EmitterOf(particle);
        Color color = particle.color * emitter.colorOverLife.Evaluate(particle.age / particle.life) * _system._tint;
        color.a *= opacity;
        // Colours for a picture are multiplied by their opacity beforehand. Opacity 0.5 with glow
        // 1 keeps half the colour at alpha 0, which only adds light; with glow 0 the alpha stays
        // 0.5 and covers.
        return _purpose == Purpose::Picture ? (color * color.a).WithAlpha(color.a * (1 - emitter.glow)) : color;
    }

    Quaternion PoseOf(const Particle& particle) const
    {
        switch (EmitterOf(particle).facing) {
        case ParticleFacing::Ground: return Euler(90, particle.roll, 0);
        // The unequal factors keep the three axes from turning in step.
        case ParticleFacing::Tumble: return _viewer * Euler(particle.roll * 1.3f, particle.roll * 0.7f, particle.roll);
        case ParticleFacing::Velocity: {
            // The difference of two placed points drops the object's position but keeps its
            // rotation and scale. In the viewer's space, flight straight up gives 0 degrees and
            // flight to the right -90.
            const Vector3 flight = Inverse(_viewer) * (Place(particle, particle.velocity) - Place(particle, Vec::Zero));
            return _viewer * AngleAxis(std::atan2(-flight.x, flight.y) * RAD_TO_DEG, Vec::Forward);
        }
        default: return _viewer * AngleAxis(particle.roll, Vec::Forward);
        }
    }

    /// Two vertices across a strip, joined to the two before them or not.
    void AddRung(Vector3 center, Vector3 side, ParticleSprite sprite, float v, Color color, bool isJoined)
    {
        const auto at = static_cast<std::uint32_t>(_mesh.vertices.size());
        _mesh.vertices.insert(_mesh.vertices.end(), {center - side, center + side});
        _mesh.uvs.insert(_mesh.uvs.end(), {AtlasUv(sprite, {0, v}), AtlasUv(sprite, {1, v})});
        _mesh.colors.insert(_mesh.colors.end(), 2, color);
        // With `at` 2 the triangles are 0, 2, 3 and 0, 3, 1. A joined rung must directly follow
        // the rung it continues.
        if (isJoined)
            _mesh.indices.insert(_mesh.indices.end(), {at - 2, at, at + 1, at - 2, at + 1, at - 1});
    }

    const ParticleSystem& _system;
    MeshData& _mesh;
    Quaternion _viewer;
    Purpose _purpose;
    Matrix4 _fromLocal{1};
    float _localScale = 1;
};

const std::shared_ptr<Texture>& ParticleSystem::Atlas()
{
    // Loaded at the first call and then held until the program ends.
    static const std::shared_ptr<Texture> atlas = Assets::Load<Texture>("Textures/Particles");
    return atlas;
}

void ParticleSystem::BakeMesh(MeshData& mesh, Quaternion viewer) const
{
    mesh.Clear();
    Baker(*this, mesh, viewer, Baker::Purpose::Mesh).AddParticles();
}

void ParticleSystem::BakeTrailsMesh(MeshData& mesh, Quaternion viewer) const
{
    mesh.Clear();
    Baker(*this, mesh, viewer, Baker::Purpose::Mesh).AddTrails();
}

void ParticleSystem::AppendToPicture(MeshData& mesh, Quaternion viewer) const
{
    // The mesh is not cleared, so several systems can add to one picture. Trails go in first, so
    // that particles are drawn over the tails.
    Baker baker(*this, mesh, viewer, Baker::Purpose::Picture);
    baker.AddTrails();
    baker.AddParticles();
}

} // namespace engine
