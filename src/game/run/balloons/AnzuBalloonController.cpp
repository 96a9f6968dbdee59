/*
 * Flies the balloon in to a point beside the camera, lets it follow, and flies it off when the
 * finish line is crossed. InitializeForLevel must come before Enable, which needs the finish;
 * Disable undoes Enable, and also runs by itself at the end of the exit flight.
 */
#include "game/run/balloons/AnzuBalloonController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "game/run/balloons/BalloonResizer.h"
#include "game/run/finish_path/LevelFinishController.h"
#include "game/services/TargetFollower.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float FLIGHT_LENGTH = 3; ///< In spawn point offsets.
constexpr float ENTRY_SECONDS = 1;
constexpr float EXIT_SECONDS = 0.2f;
} // namespace

void AnzuBalloonController::InitializeForLevel(LevelFinishController& levelFinishController)
{
    Host().SetEulerAngles(_wiring.rotation);
    _levelFinishController = levelFinishController;
}

void AnzuBalloonController::Enable()
{
    _parts.animator->SetSpeed(1);
    _target = engine::Ref(engine::Camera::Main())->Host();
    _subscriptions.Add(
        _levelFinishController->OnFinishLineEnter.Subscribe(this, &AnzuBalloonController::OnFinishLineEnter_Handler));
    _parts.targetFollower->Init(_target, _wiring.offset);
    _parts.targetFollower->EnableFollow(true);
    _parts.balloonResizer->Enable();

    const Vector3 followPoint = _target->Position() + _wiring.offset;
    // With a spawn point offset of (0, 2, 0), the balloon starts 6 units above its follow point
    // and comes down in one second.
    FromToAnimation(followPoint + FLIGHT_LENGTH * _wiring.spawnPointOffset, followPoint, ENTRY_SECONDS);
}

// Following ends first, or the follower would pull the balloon back to the camera while it flies
// off. The exit starts from wherever the balloon is now.
void AnzuBalloonController::OnFinishLineEnter_Handler()
{
    _parts.targetFollower->EnableFollow(false);
    const Vector3 position = Host().Position();
    FromToAnimation(position, position + FLIGHT_LENGTH * _wiring.spawnPointOffset, EXIT_SECONDS, [this] { Disable(); });
}

void AnzuBalloonController::Disable()
{
    _subscriptions.Clear();
    _parts.balloonResizer->Disable();
    PutAway();
}

// Detached first, because a local scale is relative to the parent. The scale restored is the one
// noted in OnCreate.
void AnzuBalloonController::Reset()
{
    Host().SetParent(nullptr);
    Host().SetEulerAngles(_wiring.rotation);
    Host().SetLocalScale(_initScale);
}

// Needs the target that Enable sets, so call it only after that. The new offset changes this
// instance alone.
void AnzuBalloonController::CalculateOffset()
{
    _wiring.offset = Host().Position() - _target->Position();
    engine::Log::Info("({}, {}, {})", _wiring.offset.x, _wiring.offset.y, _wiring.offset.z);
}

} // namespace game
