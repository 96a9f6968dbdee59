/*
 * Plays a particle effect and retires it after a delay. Play also schedules the retirement, and
 * disabling the host undoes what the use attached to it, so that a pooled instance can be played
 * again.
 */
#include "game/services/Vfx.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/tween/Tween.h"

namespace game {

void Vfx::OnCreate()
{
    _particleSystem = GetComponent<engine::ParticleSystem>();
    _startSize = Host().WorldScale();
    _constraint = GetComponent<engine::ParentConstraint>();
}

void Vfx::OnDisable()
{
    if (_constraint)
        _constraint->ClearSources();
}

void Vfx::Play()
{
    _particleSystem->Play();
    Dispose();
}

void Vfx::Dispose()
{
    const auto retire = [this] {
        if (_wiring.shouldUsePool)
            Host().SetActive(false);
        else
            Host().Destroy();
    };
    // The link cancels the call when the host is disabled early; otherwise an old timer could
    // retire a pooled effect in the middle of its next use.
    engine::Tween::DelayedCall(this, _wiring.secondsToDestroy, retire).SetLink(Host(), engine::Link::KillOnDisable);
}

Vfx& Vfx::SetParentConstraint(engine::GameObject& parent)
{
    if (_constraint) {
        _constraint->AddSource(parent);
        _constraint->SetConstraintActive(true);
    }
    return *this;
}

Vfx& Vfx::SetSize(float multiplier, SizeBasis basis)
{
    // Scaling starts from the stored size, not the current one, so repeated calls do not
    // accumulate.
    Host().SetLocalScale((basis == SizeBasis::OwnSize ? _startSize : engine::Vec::One) * multiplier);
    return *this;
}

} // namespace game
