#pragma once

#include "engine/assets/Assets.h"

namespace engine {

/// The pictures that a particle can have.
ENGINE_ENUM(ParticleSprite, Glow, Disc, Ball, Ring, Star, Sparkle, Square, Puff, Drop, Heart, Plus, Minus, Arrow, Coin,
            Bone, Burst, PlusOne, Gem);
/// Where particles start and which way they fly. `Cone` points up; `Circle` is a flat ring that flies outward.
ENGINE_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box);
/// `Camera` faces the viewer, `Velocity` also points along the flight, `Ground` lies flat, `Tumble` flutters.
ENGINE_ENUM(ParticleFacing, Camera, Velocity, Ground, Tumble);

/// A number, or [min, max] to draw from.
struct FloatRange {
    float min = 0, max = 0;
};
void ReadValue(const Field& field, FloatRange& range);

/// One kind of particle in an effect. Lengths are in the system's own space, so an effect scales with its object.
struct ParticleEmitter {
    ParticleSprite sprite = ParticleSprite::Disc;
    ParticleFacing facing = ParticleFacing::Camera;
    float glow = 0; ///< 0 covers what is behind it, 1 adds light to it.

    float delay = 0;            ///< Seconds after the effect starts.
    int burst = 0;              ///< Particles at once.
    float rate = 0;             ///< Particles a second, for the effect's duration.
    float rateOverDistance = 0; ///< Particles for each unit that the object moves.

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25; ///< Of a cone, from its axis.
    Vector3 box;      ///< A box's size.
    Vector3 at;
    Quaternion rotate;

    FloatRange life{1, 1};
    FloatRange speed;
    FloatRange size{0.3f, 0.3f};
    FloatRange roll;   ///< Degrees at the start.
    FloatRange spin;   ///< Degrees a second.
    float aspect = 1;  ///< Height over width.
    Vector3 velocity;  ///< Added to the speed.
    float gravity = 0; ///< Downward acceleration.
    float drag = 0;    ///< The share of its speed that a particle loses, per second.
    std::vector<Color> colors{Color::White};
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    float trail = 0;           ///< Seconds of flight that a particle's tail covers.
    bool isWorldSpace = false; ///< Particles stay behind when the object moves.

    void Read(RecordReader& read);
};

/// What a ParticleSystem plays: emitters that start together (docs/CONTENT.md).
struct ParticleEffect {
    float duration = 1; ///< Seconds for which the rates emit.
    bool isLooping = false;
    bool playsOnEnable = false;
    bool isUnscaled = false; ///< Runs on real time.
    std::vector<ParticleEmitter> emitters;

    /// Seconds until the last particle of one run is gone.
    float TotalSeconds() const;

    void Read(RecordReader& read);
};

} // namespace engine
