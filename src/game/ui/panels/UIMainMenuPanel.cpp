/*
 * Sets up the menu between levels and turns a press on its input area into a start request. OnShow
 * fills the widgets from the level index, the saved player data and the style, and collects its
 * subscriptions, which OnHide drops together. While the menu is open, currency changes and upgrade
 * clicks lead back to RefreshUpgradesLogic, which decides how the two upgrade buttons are offered.
 */
#include "game/ui/panels/UIMainMenuPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/StyleConfig.h"
#include "game/run/level/StyleService.h"
#include "game/services/IInputService.h"
#include "game/services/InputHandler.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/ScreenService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/shop/UIShopButton.h"
#include "game/ui/states/StateRequests.h"
#include "game/ui/widgets/EnterMetaTutorialLabel.h"
#include "game/ui/widgets/NotificationMarkController.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/UIGemsDataView.h"
#include "game/ui/widgets/UILevelPrrogressBarView.h"
#include "game/ui/widgets/UIUpgradeView.h"

namespace game {

void UIMainMenuPanel::OnShow()
{
    Service<IInputService>().SetInputHandler(*_wiring.inputHandler);
    _subscriptions.Add(_wiring.inputHandler->OnDown.Subscribe(this, &UIMainMenuPanel::G_StartLevel));

    const int levelIndex = Service<LevelsMangerService>().CurrentLevelIndex();
    // The index counts from zero, so index 0 reads "LEVEL 1". That level hides the bottom panel,
    // the shop and the mode switch.
    const bool isFirstLevel = levelIndex <= 0;
    _wiring.levelText->SetText("LEVEL " + std::to_string(levelIndex + 1));
    _wiring.lengthUpgradeView->Init();
    _wiring.inComeUpgradeView->Init();

    _wiring.bottomPanel->SetActive(!isFirstLevel);
    _wiring.shopButton->Host().SetActive(!isFirstLevel);
    _wiring.switchModeButton->Host().SetActive(!isFirstLevel);
    if (!isFirstLevel) {
        for (const engine::Ref<UIUpgradeView>& view : {_wiring.lengthUpgradeView, _wiring.inComeUpgradeView})
            _subscriptions.Add(view->OnClick.Subscribe(this, &UIMainMenuPanel::RefreshUpgradesLogic));
        _wiring.shopButton->RefreshNotification();
    }

    const auto& tutorialPoint = isFirstLevel ? _wiring.firstLevelTutorialPoint : _wiring.originalTutorialPoint;
    _wiring.tutorialAnchor->SetAnchoredPosition(tutorialPoint->AnchoredPosition());
    _wiring.levelStyleProgress->RefreshBar();

    _subscriptions.Add(TinyPlayerData::OnCurrencyChanged.Subscribe(this, &UIMainMenuPanel::OnCurrencyChanged_Handler));
    // Called after both views have run Init, since it picks the look of each button by whether the
    // player can pay.
    RefreshUpgradesLogic();
    RefreshArenaEntry(levelIndex);

    const StyleConfig& style = Service<StyleService>().Style();
    _wiring.currentStyleIcon->SetSprite(style.Icon);
    _wiring.nextStyleIcon->SetSprite(style.NextIcon);
    UICoinDataView::Instance()->Show();
    UIGemsDataView::Instance()->Show();
}

void UIMainMenuPanel::OnHide()
{
    // OnShow subscribes anew each time; without this, a second showing would handle each press
    // twice.
    _subscriptions.Clear();
}

void UIMainMenuPanel::G_StartLevel()
{
    StateRequests::OnStartLevel.Raise();
}

void UIMainMenuPanel::OnCurrencyChanged_Handler()
{
    _wiring.shopButton->RefreshNotification();
    RefreshUpgradesLogic();
}

void UIMainMenuPanel::RefreshUpgradesLogic()
{
    UIUpgradeView& length = *_wiring.lengthUpgradeView;
    UIUpgradeView& income = *_wiring.inComeUpgradeView;
    // If at least one upgrade is affordable, both stay usable: the affordable ones for coins, the
    // other for an ad.
    if (length.HasMoney() || income.HasMoney()) {
        for (UIUpgradeView* view : {&length, &income}) {
            if (view->HasMoney())
                view->SetCoinView();
            else
                view->SetRewardedView();
        }
        return;
    }
    (_turn == 0 ? length : income).SetRewardedView();
    (_turn == 0 ? income : length).SetInactive();
    // With no money for either, one button offers an ad and the other is inactive, and they swap
    // at each such refresh. At _turn 0 length gets the ad; the flip to 1 gives it to income next
    // time. The turn advances per refresh, not per showing.
    _turn = 1 - _turn;
}

void UIMainMenuPanel::RefreshArenaEntry(int levelIndex)
{
    const GameConfig& config = Service<ResourcesService>().GetGameConfig();
    // Compares the zero-based index: a setting of 5 opens the arena when the menu reads "LEVEL 6".
    const bool isOpen = levelIndex >= config.OpenMetaLevelIndex;
    // A fraction despite its name: the popup check below treats 1 as fully regrown.
    const float regrown = TinyPlayerData::GetPercentOfSpawnedEnemies();
    _wiring.switchModeButton->SetState(isOpen);
    _wiring.notificationMark->SetState(isOpen, regrown >= config.ExclamationMarkRecoveredPercent);

    // If the popup was last recorded at index 4 and the delay is 3 levels, it is due again from
    // index 7.
    const int levelsSincePopup = levelIndex - TinyPlayerData::LastLevelPopupShowed();
    if (regrown >= 1 && levelsSincePopup >= config.DelayMenRegeneratedPopupShowInLevels) {
        // Recorded when the popup is scheduled, so with a delay of at least one level, showing the
        // menu again at the same index does not schedule another.
        TinyPlayerData::SetLastLevelPopupShowed(levelIndex);
        // Linked to the panel's root, so a popup still waiting is dropped when the menu is hidden.
        engine::Tween::DelayedCall(this, config.DelayBeforePopupShow, [] {
            Service<ScreenService>().ShowPopup(UIPopupType::MEN_REGENERATED);
        }).SetLink(Root(), engine::Link::KillOnDisable);
    }

    // Shown once per save: the flag is set as soon as the label appears. The usual tutorial hint
    // is switched off to make room for it.
    if (isOpen && !TinyPlayerData::IsEnterMetaTutorialShowed()) {
        _wiring.enterMetaTutorialLabel->Show();
        _wiring.tutorialAnchor->Host().SetActive(false);
        TinyPlayerData::SetIsEnterMetaTutorialShowed(true);
    }
}

} // namespace game
