/*
 * Starts the splash on show; when the splash completes, raises OnComplete, drops its handlers and
 * hides the panel, in that order.
 */
#include "game/arena/ui/UILoadLevelPanel.h"

#include "game/ui/panels/WarningPart.h"

namespace game {

namespace {
constexpr float SPLASH_SECONDS = 1.5f;
}

void UILoadLevelPanel::OnShow()
{
    _splash->OnComplete.Subscribe(this, &UILoadLevelPanel::Splash_OnComplete);
    _splash->Enable(SPLASH_SECONDS);
}

void UILoadLevelPanel::Splash_OnComplete()
{
    OnComplete.Raise();
    OnComplete.Clear();
    Hide();
}

} // namespace game
