/*
 * Switches a popup's root and visibility flag together; Show refreshes the view before OnShow.
 */
#include "game/ui/screens/UIPopup.h"

namespace game {

void UIPopup::SetActive(bool isActive)
{
    Root().SetActive(isActive);
    _isVisible = isActive;
}

void UIPopup::Show()
{
    SetActive(true);
    UpdateView();
    OnShow();
}

void UIPopup::Hide()
{
    SetActive(false);
    OnHide();
}

} // namespace game
