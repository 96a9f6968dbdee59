/*
 * Shows a warning for a given time and then reports its end. Enable hooks the fill image and the
 * completion to the timer; when the time is up the object hides itself and the derived class
 * decides whom to tell.
 */
#include "game/ui/panels/WarningPart.h"

#include "engine/canvas/Image.h"
#include "game/common/CustomDebug.h"
#include "game/ui/widgets/Timer.h"

namespace game {

void WarningPart::Enable(float time)
{
    Timer& timer = *_wiring.timer;
    _wiring.progressImage->SetFillAmount(0);
    // Subscribed before the timer starts, so that no progress is missed.
    _subscriptions.Add(timer.OnProgressChanged.Subscribe(
        this, [this](float progress) { _wiring.progressImage->SetFillAmount(progress); }));
    _subscriptions.Add(timer.OnCompleted.Subscribe(this, &WarningPart::Timer_OnCompleted));
    Host().SetActive(true);
    timer.Enable(time);
}

void WarningPart::Timer_OnCompleted()
{
    Host().SetActive(false);
    // Cleared before OnElapsed, whose callbacks may call Enable again; clearing afterwards would
    // cut off the new run.
    _subscriptions.Clear();
    OnElapsed();
}

void SplashPanel::Enable(float time)
{
    WarningPart::Enable(time);
    CustomDebug::Log("[ADS] splash panel enabled");
}

void SplashPanel::OnElapsed()
{
    CustomDebug::Log("[ADS] splash panel disabled");
    OnComplete.Raise();
    OnComplete.Clear();
}

void TimerPanel::OnElapsed()
{
    // Emptied before the call, so that the callback can register its successor.
    if (const engine::Action onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

} // namespace game
