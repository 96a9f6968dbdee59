/*
 * Simulates the particles of an effect. Start resets a run, and each Step emits what has fallen
 * due, moves all particles and then removes those that have outlived their life. Particles of
 * world-space emitters are converted to world space at birth, while the others stay in the
 * object's space. Play, Stop and Clear reach the systems of the whole hierarchy below the host, so
 * an effect can be made of several.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::size_t MAX_PARTICLES = 1000;

// Seeds each run: no two runs look alike, yet starting the same effects in the same order repeats
// them.
std::uint64_t playCount = 0;

float Draw(RandomStream& random, FloatRange range)
{
    return random.Range(range.min, range.max);
}

/// Where a particle starts and which way it flies, in the emitter's space.
Ray DrawLaunch(RandomStream& random, const ParticleEmitter& emitter)
{
    const float turn = random.Range(0.0f, 2 * PI);
    const Vector3 outward(std::cos(turn), 0, std::sin(turn));
    const auto within = [&](float degrees) {
        // Drawing the height evenly, and not the angle, spreads directions evenly over the sphere;
        // otherwise they would crowd at the pole. 180 degrees gives -1 to 1, 90 gives 0 to 1 and
        // 25 gives 0.91 to 1.
        const float up = random.Range(std::cos(degrees * DEG_TO_RAD), 1.0f);
        // The limit keeps a rounding error from putting a negative number under the root.
        return Vec::Up * up + outward * std::sqrt(std::max(1 - up * up, 0.0f));
    };
    switch (emitter.shape) {
    case EmitterShape::Circle: return {outward * emitter.radius, outward};
    case EmitterShape::Cone: {
        // Uses the same `outward` as the direction, so particles lean away from the axis and do
        // not cross it.
        const Vector3 origin = outward * emitter.radius * random.Value();
        return {origin, within(emitter.angle)};
    }
    case EmitterShape::Box:
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * emitter.box, Vec::Up};
    default: {
        const Vector3 direction = within(emitter.shape == EmitterShape::Sphere ? 180 : 90);
        return {direction * emitter.radius, direction};
    }
    }
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& effectPath) : ParticleSystem(Assets::Load<ParticleEffect>(effectPath))
{}

// `effect` has been moved from by the time the trails are looked up, so `_effect` is read, and it
// must be declared before `_hasTrails`.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleEffect> effect)
    : _effect(std::move(effect)),
      _hasTrails(std::ranges::any_of(_effect->emitters, [](const ParticleEmitter& e) { return e.trail > 0; }))
{}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>())
        system->Start();
}

// Particles already in flight live out their time. Clear does the opposite: it removes them but
// lets emission go on.
void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>())
        system->_isEmitting = false;
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>())
        system->_particles.clear();
}

bool ParticleSystem::IsWorldSpace() const
{
    return std::ranges::any_of(_effect->emitters, &ParticleEmitter::isWorldSpace);
}

void ParticleSystem::StepAll()
{
    for (ParticleSystem* system : Live())
        if (system->IsPlaying())
            system->Step(system->_effect->isUnscaled ? Time::STEP : Time::DeltaTime());
}

void ParticleSystem::OnEnable()
{
    Join();
    if (_effect->playsOnEnable)
        Start();
}

void ParticleSystem::OnDisable()
{
    Leave();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Start()
{
    // Particles from an earlier run are kept. Forgetting the last position prevents a trail from
    // being emitted for the way moved between runs.
    _random = RandomStream(++playCount);
    _owed.assign(_effect->emitters.size(), 0);
    _lastPosition.reset();
    _time = 0;
    _isEmitting = true;
}

void ParticleSystem::Step(float seconds)
{
    // No time passes while the game's time stands still, and the system then stays as it is.
    if (seconds <= 0)
        return;
    if (_isEmitting)
        EmitDue(seconds);
    for (Particle& particle : _particles)
        Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float seconds)
{
    const Vector3 moved = Host().Position() - _lastPosition.value_or(Host().Position());
    const float from = _time, to = _time + seconds;
    _lastPosition = Host().Position();

    bool hasMoreToCome = false;
    for (std::size_t index = 0; index < _effect->emitters.size(); ++index) {
        const ParticleEmitter& emitter = _effect->emitters[index];
        // A step covers the time from `from` up to but not including `to`, so a burst goes off in
        // exactly one step: a delay of 0.5 belongs to the step from 0.45 to 0.55, not to one that
        // ends at 0.5.
        if (emitter.delay >= to) {
            hasMoreToCome = true;
            continue;
        }
        for (int i = 0; i < emitter.burst && emitter.delay >= from; ++i)
            Emit(index, Vec::Zero);
        if (from >= _effect->duration || (emitter.rate <= 0 && emitter.rateOverDistance <= 0))
            continue;
        hasMoreToCome = true;
        // Fractions are carried over: a rate of 25 at steps of 0.02 owes 0.5 each time and emits
        // on every second step.
        _owed[index] += emitter.rate * seconds + emitter.rateOverDistance * Length(moved);
        const int count = std::min(FloorToInt(_owed[index]), static_cast<int>(MAX_PARTICLES));
        // Takes off all whole particles, even those above the limit, so that no backlog builds up.
        _owed[index] -= std::floor(_owed[index]);
        // Spread along this step's way, so that a fast object leaves an even trail.
        for (int i = 0; i < count; ++i)
            Emit(index, -moved * (static_cast<float>(i) / static_cast<float>(count)));
    }
    // A loop starts again from 0, which makes delays count and bursts go off anew.
    _time = _effect->isLooping && to >= _effect->duration ? 0 : to;
    _isEmitting = hasMoreToCome || _effect->isLooping;
}

// `worldShift` only affects world-space emitters. At the limit new particles are dropped and old
// ones stay.
void ParticleSystem::Emit(std::size_t emitterIndex, Vector3 worldShift)
{
    if (_particles.size() >= MAX_PARTICLES)
        return;
    const ParticleEmitter& emitter = _effect->emitters[emitterIndex];
    const Ray launch = DrawLaunch(_random, emitter);
    Particle particle{
        .position = emitter.at + emitter.rotate * launch.origin,
        .velocity = emitter.rotate * launch.direction * Draw(_random, emitter.speed) + emitter.velocity,
        .color = emitter.colors[_random.Range(0, static_cast<int>(emitter.colors.size()))],
        .life = Draw(_random, emitter.life),
        .size = Draw(_random, emitter.size),
        .roll = Draw(_random, emitter.roll),
        .spin = Draw(_random, emitter.spin),
        .emitter = emitterIndex,
    };
    if (emitter.isWorldSpace) {
        // The scale is taken from x alone, so the other axes do not change size or speed.
        particle.scale = std::abs(Host().WorldScale().x);
        particle.position = Host().TransformPoint(particle.position) + worldShift;
        particle.velocity = Host().TransformDirection(particle.velocity) * particle.scale;
    }
    // Has to follow the conversion above. The tail then grows out of the starting point.
    particle.trail.fill(particle.position);
    _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const
{
    const ParticleEmitter& emitter = _effect->emitters[particle.emitter];
    if (emitter.gravity != 0) {
        // Velocity is in the object's space here, so world down has to be turned into it, or a
        // tilted object's particles would fall sideways.
        const Vector3 down = emitter.isWorldSpace ? Vec::Down : Host().InverseTransformDirection(Vec::Down);
        particle.velocity += down * (emitter.gravity * particle.scale * seconds);
    }
    // Dividing only slows a particle, however long the step: drag 2 over 1 second leaves a third,
    // where subtracting would reverse the flight.
    particle.velocity /= 1 + emitter.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.roll += particle.spin * seconds;
    particle.age += seconds;
    if (emitter.trail <= 0)
        return;
    // Below 1 whatever the step, so a point never passes its leader. With 0.1 s between points, a
    // step of 0.02 closes 0.02 / 0.12, a sixth of the gap.
    const float chase = seconds / (seconds + emitter.trail / TRAIL_POINTS);
    Vector3 leader = particle.position;
    // Each point follows the one before it, already moved in this step, and the first follows the
    // particle.
    for (Vector3& point : particle.trail)
        leader = point = Lerp(point, leader, chase);
}

} // namespace engine
