/*
 * Shows the gameplay or the failed panel on request, and asks for the app-open interstitial on
 * resume.
 */
#include "game/ui/screens/UIStateListnerBase.h"

#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/panels/AppOpenInterstitialPanel.h"

namespace game {

void UIStateListnerBase::OnStartGameplay() const
{
    Service<ScreenService>().ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide);
}

void UIStateListnerBase::OnPlayerLost() const
{
    auto& screens = Service<ScreenService>();
    screens.HideCurrentPanel();
    screens.ShowPanelByType(UIPanelType::LEVEL_FAILED_PANEL, PreviousPanel::Hide);
}

void UIStateListnerBase::OnApplicationPause(bool isPaused)
{
    // The pause flag is false on the way back to the foreground. The lock is read through a
    // reference at that moment, so a change to it counts from the next resume.
    if (!isPaused && !_lockAppOpenInter)
        AppOpenInterstitialPanel::ShowIfAdIsReady();
}

} // namespace game
