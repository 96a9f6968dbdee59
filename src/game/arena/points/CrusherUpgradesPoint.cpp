/*
 * Fills a progress image while the player stands on the point, then opens the upgrades popup.
 * Leaving cancels the wait, empties the image and closes the popup, then tries for an
 * interstitial.
 */
#include "game/arena/points/CrusherUpgradesPoint.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/guidance/Arrows.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void CrusherUpgradesPoint::OnPlayerEnter(CrusherCreaturePlayer&)
{
    StartCoroutine(Fill());
    ArrowMediator::Hide(ArrowToUpgradeZone::Instance());
}

void CrusherUpgradesPoint::OnPlayerExit()
{
    // Without this the popup could still open after the player has left.
    StopAllCoroutines();
    _wiring.progress->SetFillAmount(0);
    Service<ScreenService>().HidePopup(UIPopupType::CRUSHER_UPGRADES);
    TryShowArenaInterstitial(Constants::Placements::Inter::META_UPGRADE_LEAVE);
}

engine::Routine CrusherUpgradesPoint::Fill()
{
    // A fillTime of 0 skips the loop, and with it the division, and opens the popup at once.
    for (float t = 0; t < _wiring.fillTime; t += engine::Time::DeltaTime()) {
        _wiring.progress->SetFillAmount(t / _wiring.fillTime);
        co_await engine::EndOfFrame();
    }
    _wiring.progress->SetFillAmount(1);
    Service<ScreenService>().ShowPopup(UIPopupType::CRUSHER_UPGRADES);
}

} // namespace game
