#include "game/arena/ui/CrusherUpgradesPopup.h"

#include "game/arena/ui/CrusherUIUpgradeView.h"
#include "game/player/TinyPlayerData.h"

namespace game {

void CrusherUpgradesPopup::InitViews() const
{
    // Init ends a view's wait for an ad, so it comes before the refresh that may start one.
    for (CrusherUIUpgradeView* view : _wiring.upgradeViews)
        view->Init();
    Refresh();
}

void CrusherUpgradesPopup::OnShow()
{
    InitViews();
    _subscriptions.Add(TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &CrusherUpgradesPopup::Refresh));
    for (CrusherUIUpgradeView* view : _wiring.upgradeViews)
        _subscriptions.Add(view->OnClick.Subscribe(this, &CrusherUpgradesPopup::Refresh));
}

void CrusherUpgradesPopup::OnHide()
{
    _subscriptions.Clear();
}

void CrusherUpgradesPopup::Refresh() const
{
    for (CrusherUIUpgradeView* view : _wiring.upgradeViews) {
        if (view->HasMoney())
            view->SetCoinView();
        else
            view->SetRewardedView();
    }
}

} // namespace game
