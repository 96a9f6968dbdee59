/*
 * Ties the next-level popup to the player's stay on the point, and switches the whole marker on or
 * off for its listeners.
 */
#include "game/arena/points/CrusherNextLevelPoint.h"

#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void CrusherNextLevelPoint::OnPlayerEnter(CrusherCreaturePlayer&)
{
    Service<ScreenService>().ShowPopup(UIPopupType::NEXT_LEVEL);
}

void CrusherNextLevelPoint::OnPlayerExit()
{
    Service<ScreenService>().HidePopup(UIPopupType::NEXT_LEVEL);
}

void CrusherNextLevelPoint::SetShown(bool isShown) const
{
    _owner->SetActive(isShown);
    // Raised on every call, even if the state stays the same.
    OnStateChanged.Raise(isShown);
}

} // namespace game
