/*
 * Connects the two buttons once, at creation, and replays the entrance on each show. Clicks reach
 * the overrides of derived classes.
 */
#include "game/ui/popups/PopupRewardBase.h"

#include "engine/canvas/Button.h"

namespace game {

void PopupRewardBase::OnCreate()
{
    WearButton().OnClick.Subscribe(this, &PopupRewardBase::WearButton_OnClick);
    NoThanksButton().OnClick.Subscribe(this, &PopupRewardBase::NoThanksButton_OnClick);
}

void PopupRewardBase::OnShow()
{
    WearButton().SetInteractable(true);
    PopupEntrance::RevealLater(NoThanksButton().Host(), Root());
    _reward.entrance.Play(Root());
}

void PopupRewardBase::OnHide()
{
    _reward.entrance.HideBackground();
}

void PopupRewardBase::WearButton_OnClick()
{
    // Disabled before Claim, so that a second tap cannot claim again; the next OnShow enables it.
    WearButton().SetInteractable(false);
    Claim();
}

} // namespace game
