/*
 * Switches root, canvas and visible flag together; the hooks run afterwards, so they already see
 * the new state.
 */
#include "game/services/screens/UIShownRoot.h"

#include "engine/canvas/Canvas.h"

namespace game {

void UIShownRoot::SetActive(bool isActive)
{
    Root().SetActive(isActive);
    if (_canvas)
        _canvas->SetEnabled(isActive);
    _isVisible = isActive;
}

void UIShownRoot::Show()
{
    SetActive(true);
    UpdateView();
    OnShow();
}

void UIShownRoot::Hide()
{
    SetActive(false);
    OnHide();
}

} // namespace game
