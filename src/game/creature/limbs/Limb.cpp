/*
 * Applies to one leg model what its pair tells it each step: position, direction and scale, with
 * the walking or slipping state passed on to the animator. Turning is left to the smooth rotation,
 * and gradual scaling to a coroutine on a shared runner. Initialize has to come before any
 * scaling, which needs both the config and the runner.
 */
#include "game/creature/limbs/Limb.h"

#include "engine/tween/Tween.h"
#include "game/common/CollisionHandler.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/limbs/LimbAnimationController.h"
#include "game/creature/limbs/RotatingBody.h"
#include "game/creature/limbs/SmoothRotation.h"
#include "game/creature/view/EaseScale.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void Limb::Initialize(std::shared_ptr<const CreatureConfig> config)
{
    // The parameter is empty after the move, so the settings below are read through the member.
    _config = std::move(config);
    _coroutineRunner = Service<ICoroutineRunnerService>();
    const CreatureConfig::HeadSection& head = _config->Head;
    _wiring.smoothRotation->Initialize(head.MinLookDirectionLerpSpeed, head.MaxLookLerpSpeed, head.LookLerpThreshold);
}

void Limb::Dispose()
{
    // The routine runs on the shared runner and not on this limb, so it has to be stopped by its
    // handle.
    _scaleLimbCoroutine.Stop();
    if (_wiring.animator)
        _wiring.animator->Dispose();
}

void Limb::OnEnable()
{
    // Paired with the Clear in OnDisable, so a limb that is disabled and enabled again does not
    // handle each trigger twice.
    _subscriptions.Add(_wiring.collision->OnEnterTrigger.Subscribe(this, &Limb::OnEnterTrigger_Handler));
    _subscriptions.Add(_wiring.collision->OnExitTrigger.Subscribe(this, &Limb::OnExitTrigger_Handler));
}

void Limb::OnDisable()
{
    _subscriptions.Clear();
}

void Limb::OnEnterTrigger_Handler(engine::Collider& other)
{
    if (other.GetComponent<RotatingBody>())
        PlaySlipping(true);
}

void Limb::OnExitTrigger_Handler(engine::Collider& other)
{
    if (other.GetComponent<RotatingBody>())
        PlaySlipping(false);
}

void Limb::PlaySlipping(bool isActive)
{
    if (_wiring.animator)
        _wiring.animator->SetSlipping(isActive);
}

void Limb::UpdatePosition(engine::Vector3 position, bool isMoving)
{
    if (_wiring.animator)
        _wiring.animator->SetIdle(!isMoving);
    _wiring.limbRoot->SetPosition(position);
}

void Limb::UpdateDirection(engine::Vector3 direction, engine::Vector3 upVector)
{
    _wiring.smoothRotation->SetDirection(direction, upVector);
    // Asks for an eased turn, but the rotation still turns at once while its IsForce is set.
    _wiring.smoothRotation->UpdateDirection(LimbTurn::Eased);
}

void Limb::SetHardLookDirection(bool isHardLook)
{
    _wiring.smoothRotation->IsHardLookDirection = isHardLook;
    // Passing false also ends the force that the rotation's Initialize switched on, so the limb
    // starts to ease from then on.
    _wiring.smoothRotation->IsForce = isHardLook;
}

void Limb::RefreshScale(float multiplier, ScaleChange change)
{
    // One clamped number serves all three axes: with a MaxScale of 2, a multiplier of 3 gives (2,
    // 2, 2). It is stored even while the easing is under way, so Regenerate aims at the final
    // size.
    _lastScale = engine::Vector3(engine::Clamp(multiplier, 0.0f, _config->Limbs.MaxScale));
    // Two easings at once would both write the host's scale.
    _scaleLimbCoroutine.Stop();
    if (change == ScaleChange::AtOnce)
        Host().SetLocalScale(_lastScale);
    else
        _scaleLimbCoroutine = _coroutineRunner->StartCoroutine(
            EaseScale(Host(), _lastScale, _config->Limbs.ScaleSpeed, _wiring.scaleCurve));
}

void Limb::Regenerate()
{
    _scaleLimbCoroutine.Stop();
    engine::Tween::Scale(Host(), _lastScale, 0).From(engine::Vec::Zero);
}

} // namespace game
