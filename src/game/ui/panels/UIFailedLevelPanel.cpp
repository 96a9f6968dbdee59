/*
 * Turns the restart button into a level load request, with an interstitial step in between.
 */
#include "game/ui/panels/UIFailedLevelPanel.h"

#include "engine/canvas/Button.h"
#include "game/common/Constants.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/states/StateRequests.h"

namespace game {

void UIFailedLevelPanel::OnShow()
{
    _wiring.restratButton->SetInteractable(true);
}

void UIFailedLevelPanel::G_RestartLevel()
{
    // Disabled first, so a second tap cannot ask again; the next OnShow enables it.
    _wiring.restratButton->SetInteractable(false);
    ContinueAfterInterstitial(Constants::Placements::Inter::RESTART_GAME,
                              engine::Bind(this, [] { StateRequests::OnLoadLevel.Raise(); }));
}

} // namespace game
