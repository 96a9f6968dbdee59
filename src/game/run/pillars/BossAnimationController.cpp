/*
 * Drives a boss's animator by triggers. From OnStart a coroutine fires a random idle every few
 * seconds, until SetState stops it and fires the trigger of the given state. Nothing here starts
 * the random idles again, even for an idle state.
 */
#include "game/run/pillars/BossAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 3> IDLE_ANIMATIONS{"Idle", "Idle2", "Idle3"};
constexpr int MIN_IDLE_SECONDS = 5;
constexpr int MAX_IDLE_SECONDS = 6;
} // namespace

void BossAnimationController::OnCreate()
{
    _animator = GetComponent<engine::Animator>();
}

void BossAnimationController::OnStart()
{
    _idleRoutine = Service<ICoroutineRunnerService>().StartCoroutine(IdleRoutine());
}

void BossAnimationController::SetState(BossStateType state)
{
    // Stopped first, or the next random idle would cut into the new state.
    _idleRoutine.Stop();
    Fire(GetAnimationByState(state));
    engine::Log::Info("[ANIM] Set animation {}", engine::NameOf(state));
}

std::string_view BossAnimationController::GetAnimationByState(BossStateType stateType)
{
    switch (stateType) {
    case BossStateType::Idle: return IDLE_ANIMATIONS[0];
    case BossStateType::Idle2: return IDLE_ANIMATIONS[1];
    case BossStateType::Idle3: return IDLE_ANIMATIONS[2];
    case BossStateType::Squeezed: return "Squeezed";
    case BossStateType::SqueezedIdle: return "SqueezedIdle";
    case BossStateType::Scared: return "Scared";
    case BossStateType::Angry: return "Angry";
    }
    // Reached only by a value that no case lists; a new state needs a case above.
    throw std::out_of_range("There is no boss animation of such state (stateType: " + engine::NameOf(stateType) + ")");
}

std::string_view BossAnimationController::PickRandomAnimation(std::span<const std::string_view> idleAnimations,
                                                              std::string_view previousAnimation)
{
    std::string_view pick;
    // Draws again on a repeat. A single entry is accepted, or the loop would not end; the list
    // must not be empty.
    do
        pick = idleAnimations[engine::Random().Range(0, int(idleAnimations.size()))];
    while (pick == previousAnimation && idleAnimations.size() > 1);
    return pick;
}

void BossAnimationController::Fire(std::string_view trigger)
{
    // Without an animator the trigger is dropped silently.
    if (_animator)
        _animator->SetTrigger(trigger);
}

engine::Routine BossAnimationController::IdleRoutine()
{
    // Starting from the first idle as the previous one makes the first pick Idle2 or Idle3.
    for (std::string_view idle = IDLE_ANIMATIONS[0];;) {
        // Range leaves out its upper end, hence the + 1: the wait is 5 or 6 seconds.
        const int seconds = engine::Random().Range(MIN_IDLE_SECONDS, MAX_IDLE_SECONDS + 1);
        idle = PickRandomAnimation(IDLE_ANIMATIONS, idle);
        Fire(idle);
        co_await engine::Seconds(seconds);
    }
}

} // namespace game
