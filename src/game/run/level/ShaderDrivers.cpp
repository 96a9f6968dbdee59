/*
 * Writes numbers into material properties, either on request or every frame from a sine of the
 * game's time. BlendTextures gathers its renderers in Init, which must come before SetBlend, while
 * the two dissolve components drive themselves through OnStart and OnUpdate.
 */
#include "game/run/level/ShaderDrivers.h"

#include "engine/core/Time.h"

namespace game {

using engine::PropertyId;

namespace {

/// Swings between 0 and 1 with the game's time.
float Wave(float frequency, float phase)
{
    // The sine's range of -1 to 1 is halved and lifted by 0.5, so with phase 0 the wave starts at
    // 0.5.
    return 0.5f + 0.5f * static_cast<float>(std::sin(frequency * engine::Time::Now() + phase));
}

} // namespace

void BlendTextures::Init()
{
    _mrs = Host().GetComponentsInChildren<engine::MeshRenderer>();
    float bottom = 1000;
    float top = -1000;
    for (const engine::MeshRenderer* renderer : _mrs) {
        const engine::Bounds bounds = renderer->WorldBounds();
        bottom = std::min(bottom, bounds.min.y);
        top = std::max(top, bounds.max.y);
    }
    Write(PropertyId::Min, bottom);
    // A custom height replaces only the top, and the bottom is still measured.
    Write(PropertyId::Max, _wiring.customMaxHeightValue > 0 ? _wiring.customMaxHeightValue : top);
}

void BlendTextures::SetBlend(float value)
{
    Write(PropertyId::BlendTex, value);
}

void BlendTextures::Write(PropertyId property, float value) const
{
    for (engine::MeshRenderer* renderer : _mrs)
        if (renderer)
            renderer->OwnMaterial()->SetFloat(property, value);
}

void PingPongDissolve::OnUpdate()
{
    SetFill(engine::Lerp(_wiring.minValue, _wiring.maxValue, Wave(_wiring.freq, _wiring.phase)));
}

void PingPongDissolve::SetFill(float fill) const
{
    for (const auto& material : _wiring.mat)
        material->SetFloat(PropertyId::Fill, fill);
}

void DissolveSphere::OnStart()
{
    _mat = Host().RequireComponent<engine::Renderer>().OwnMaterial();
}

void DissolveSphere::OnUpdate()
{
    // One radian a second makes a full cycle last about 6.3 seconds.
    _mat->SetFloat(PropertyId::DissolveAmount, Wave(1, 0));
}

} // namespace game
