/*
 * Triggers the animation, waits for the configured time, then raises the event. The wait does not
 * consult the animator.
 */
#include "game/run/finish_path/FinishChestController.h"

#include "engine/animation/Animator.h"

namespace game {

namespace {
constexpr std::string_view OPEN_TRIGGER_KEY = "Open";
}

engine::Routine FinishChestController::OpenChest()
{
    _wiring.animator->SetTrigger(OPEN_TRIGGER_KEY);
    co_await engine::Seconds(_wiring.animationDuration);
    OnChestOpened.Raise();
}

} // namespace game
