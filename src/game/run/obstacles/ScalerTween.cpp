/*
 * Plays a two-step scale pulse when a collider on a masked layer enters the trigger.
 */
#include "game/run/obstacles/ScalerTween.h"

#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"

namespace game {

void ScalerTween::OnEnable()
{
    // When off, the collision handler is not touched and may be left unset.
    if (_wiring.shouldScaleOnTrigger)
        _subscriptions.Add(
            _wiring.collisionHandler->OnEnterTrigger.Subscribe(this, &ScalerTween::OnEnterTrigger_Handler));
}

void ScalerTween::OnDisable()
{
    _subscriptions.Clear();
}

void ScalerTween::OnStart()
{
    // Read once, so that a pulse which interrupts another still begins from the original scale.
    _startScale = _wiring.transformToScale->WorldScale();
}

void ScalerTween::OnEnterTrigger_Handler(engine::Collider& other)
{
    if (_wiring.layerMask.Contains(other.Host().Layer()))
        Pulse();
}

void ScalerTween::Pulse()
{
    engine::GameObject& object = *_wiring.transformToScale;
    const auto scaleTo = [&](const ScaleTweenSettings& settings) {
        return engine::Tween::Scale(object, settings.EndScale, settings.Duration).SetEase(settings.Ease);
    };
    // Finishes a running pulse, so that two do not scale the object at once.
    _sequence.Complete();
    _sequence = engine::Sequence(this)
                    .Append(scaleTo(_wiring.inScaleSettings).From(_startScale))
                    .Append(scaleTo(_wiring.outScaleSettings));
    // The scaled object can be another than the host, so its own disabling must end the pulse too.
    _sequence.SetLink(object, engine::Link::KillOnDisable);
}

} // namespace game
