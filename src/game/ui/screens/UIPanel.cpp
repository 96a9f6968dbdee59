/*
 * Switches a panel's root, canvas and visibility flag together; Show and Hide then run the hooks
 * that derived panels override.
 */
#include "game/ui/screens/UIPanel.h"

#include "engine/canvas/Canvas.h"

namespace game {

void UIPanel::SetActive(bool isActive)
{
    Root().SetActive(isActive);
    if (_panel.panelCanvas)
        _panel.panelCanvas->SetEnabled(isActive);
    _isVisible = isActive;
}

void UIPanel::Show()
{
    SetActive(true);
    // The view is refreshed before OnShow, with the root already active.
    UpdateView();
    OnShow();
}

void UIPanel::Hide()
{
    SetActive(false);
    OnHide();
}

} // namespace game
