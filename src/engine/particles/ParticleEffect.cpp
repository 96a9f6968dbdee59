/*
 * Reads particle effects and their emitters from records, and works out how long one run lasts.
 * The checks come after the values are read and protect the code that plays the effect: Emit picks
 * from `colors`, and baking divides a particle's age by its life.
 */
#include "engine/particles/ParticleEffect.h"

namespace engine {

void ReadValue(const Field& field, FloatRange& range)
{
    const auto ends = field.As<Vector2>();
    range = {ends.x, ends.y};
}

void ParticleEmitter::Read(RecordReader& read)
{
    read("sprite", sprite);
    read("facing", facing);
    read("glow", glow);
    read("delay", delay);
    read("burst", burst);
    read("rate", rate);
    read("rateOverDistance", rateOverDistance);
    read("shape", shape);
    read("radius", radius);
    read("angle", angle);
    read("box", box);
    read("at", at);
    read("rotate", rotate);
    read("life", life);
    read("speed", speed);
    read("size", size);
    read("roll", roll);
    read("spin", spin);
    read("aspect", aspect);
    read("velocity", velocity);
    read("gravity", gravity);
    read("drag", drag);
    read("colors", colors);
    read("sizeOverLife", sizeOverLife);
    read("colorOverLife", colorOverLife);
    read("trail", trail);
    read("world", isWorldSpace);
    if (colors.empty())
        read.Fail("colors", "must have a colour");
    // Both ends are checked, so a range from 0 to 1 is refused as well.
    if (std::min(life.min, life.max) <= 0)
        read.Fail("life", "must be above 0");
}

float ParticleEffect::TotalSeconds() const
{
    float total = 0;
    for (const ParticleEmitter& emitter : emitters) {
        // An emitter with a rate can emit until the duration ends, one with only a burst just at
        // its delay. With duration 2, delay 0.5 and a life of up to 1, that makes 3 seconds or
        // 1.5.
        const bool hasRate = emitter.rate > 0 || emitter.rateOverDistance > 0;
        total = std::max(total, std::max(emitter.delay, hasRate ? duration : 0) + emitter.life.max);
    }
    return total;
}

void ParticleEffect::Read(RecordReader& read)
{
    read("duration", duration);
    read("loop", isLooping);
    read("playOnEnable", playsOnEnable);
    read("unscaled", isUnscaled);
    read.Required("emitters", emitters);
    if (duration <= 0)
        read.Fail("duration", "must be above 0");
}

} // namespace engine
