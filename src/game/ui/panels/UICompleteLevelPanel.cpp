/*
 * Takes a won level from its reward offer to the next level, with _stage deciding what each
 * showing and each callback may still do. Entering the gameplay state resets the stage, the first
 * OnShow opens the offer, and Pay closes it for good. After the payout the flow ends in the prize
 * panel if a gift is ready, or in a request to load a level. The button and ad handlers act only
 * while the stage is Offering, so a late or repeated call cannot pay again.
 */
#include "game/ui/panels/UICompleteLevelPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradesConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/ResourcesService.h"
#include "game/services/ShopController.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/panels/UIPrizeUnlockPanel.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/screens/UIStateListner.h"
#include "game/ui/shop/CreaturePreview.h"
#include "game/ui/states/GameStates.h"
#include "game/ui/states/StateRequests.h"
#include "game/ui/widgets/MultiplyMiniGame.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UIGemsDataView.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace game {

using engine::Tween;

namespace {

constexpr char MULTIPLY_PLACEMENT[] = "multiply_reward";
constexpr float GIFT_OUTLINE_WIDTH = 0.02f;
constexpr float PAUSE_AFTER_PAYOUT = 1; ///< Real seconds.

int BaseReward()
{
    // With three rows and a saved level of 5, the index is clamped to 2, the last row. The table
    // needs at least one row, because at() finds nothing in an empty one.
    const auto& steps = Service<ResourcesService>().GetUpgradesConfig().RewardUpgradesValues;
    // A save can be ahead of a table that has been shortened since.
    const int step = engine::Clamp(TinyPlayerData::InComeLevel(), 0, static_cast<int>(steps.size()) - 1);
    return steps.at(static_cast<std::size_t>(step)).Reward;
}

} // namespace

void UICompleteLevelPanel::OnCreate()
{
    // Without this reset the next win would still find Paid or Prize from the last one, and would
    // neither offer a reward nor advance the gift.
    GameplayState::OnStateEnter.Subscribe(this, [this] { _stage = Stage::NotShown; });
}

float UICompleteLevelPanel::SkipButtonDelay()
{
    return static_cast<float>(GetAdsConfig().NoThanksDelay);
}

void UICompleteLevelPanel::StartNextLevel()
{
    // A lost level raises this same request to restart. After a win the index has already moved
    // on, so it leads to the next level.
    StateRequests::OnLoadLevel.Raise();
}

int UICompleteLevelPanel::LevelNumber() const
{
    // The win has advanced the index already.
    return Service<LevelsMangerService>().CurrentLevelIndex();
}

int UICompleteLevelPanel::LevelMultiplier() const
{
    return Service<LevelsMangerService>().CurrentLevelController()->Multiplier();
}

// The resume interstitial hides the panel and shows it again, at any stage.
void UICompleteLevelPanel::OnShow()
{
    // Read before the stage changes below, because ShowGiftProgress needs it later to count the
    // win only once.
    const bool isFirstShowing = _stage == Stage::NotShown;
    if (isFirstShowing)
        _stage = Stage::Offering;

    CreatureUIPreviewController& preview = *CreatureUIPreviewController::Instance();
    preview.CreateCreature("");
    UICoinDataView::Instance()->Show();
    UIGemsDataView::Instance()->Show();
    _wiring.levelText->SetText("LEVEL " + std::to_string(LevelNumber()));
    _wiring.prizePanel->Hide();
    _wiring.prizeView->SetActive(false);
    preview.Host().SetActive(true);
    if (preview.CreaturePreview())
        preview.CreaturePreview()->PlayCompleteScreenAnimation();
    ShowGiftProgress(isFirstShowing);
    _wiring.trophy->SetActive(!preview.CreaturePreview());

    // Nothing is offered in the Paid stage, since the reward has been credited by then.
    if (_stage == Stage::Offering)
        ShowOffer();
    else if (_stage == Stage::Prize)
        ShowTakePrizePanel();
}

void UICompleteLevelPanel::ShowOffer()
{
    _wiring.skipButton->SetInteractable(true);
    _wiring.skipButton->Host().SetActive(false);
    // A repeated showing starts the wait afresh; a timer left from the previous one would bring
    // the skip button up too early.
    _skipDelay.Kill();
    _skipDelay = Tween::DelayedCall(this, SkipButtonDelay(), [this] { EnableSkip(); }).SetUnscaled(false);
    _wiring.multiplyButton->RefreshState(MULTIPLY_PLACEMENT);

    // A base reward of 50 on a level with multiplier 3 gives 150, shown as "+150" for both
    // currencies. The value is kept because the skip button pays it as it is and the mini-game's
    // result multiplies it.
    _currentReward = BaseReward() * LevelMultiplier();
    const std::string reward = "+" + std::to_string(_currentReward);
    _wiring.rewardText->SetText(reward);
    _wiring.gemsRewardText->SetText(reward);
    _wiring.multiplyMiniGame->Construct(
        Service<ResourcesService>().GetGameConfig().MiniGamesConfig.CompleteScreenSettings);
    _wiring.multiplyMiniGame->StartGame(_currentReward);
}

void UICompleteLevelPanel::ShowGiftProgress(bool shouldAdvance)
{
    const ShopController& shop = *ShopController::Instance();
    if (!shop.HasGifts())
        return;

    // Taken before the counter goes up, so the preview can run from the old value to the new one:
    // from 0.25 to 0.5 the text starts at 25% and ends at 50%. When the win was counted earlier,
    // both values are equal.
    const float before = shop.GetGiftProgress();
    if (shouldAdvance)
        ShopController::SetGiftProgress(ShopController::GiftProgress() + 1);
    _wiring.prizeView->SetActive(true);

    if (CreaturePreviewController* preview = CreatureUIPreviewController::Instance()->CreaturePreview()) {
        SetGiftPercents(before);
        preview->InitValue(before);
        preview->SetValue(shop.GetGiftProgress(), {}, engine::Bind(this, &UICompleteLevelPanel::SetGiftPercents));
    } else {
        // With no creature to animate, the text goes straight to the final value.
        SetGiftPercents(shop.GetGiftProgress());
    }
}

void UICompleteLevelPanel::SetGiftPercents(float progress)
{
    // The rounded number also decides the outline: 0.996 becomes 100 and already removes it, while
    // 0.99 still keeps it.
    const int percents = engine::RoundToInt(progress * 100);
    _wiring.giftPercents->SetText(std::to_string(percents) + "%");
    if (CreaturePreviewController* preview = CreatureUIPreviewController::Instance()->CreaturePreview())
        preview->SetOutLineWidth(percents < 100 ? GIFT_OUTLINE_WIDTH : 0);
}

void UICompleteLevelPanel::EnableSkip()
{
    _wiring.skipButton->Host().SetActive(true);
}

// An ad that is closed before its reward runs no callback; the focus coming back is the only sign of it.
void UICompleteLevelPanel::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus || _stage != Stage::Offering)
        return;
    // Takes back what G_Multiply did before the ad. Had the reward arrived first, the stage would
    // be Paid and the guard above would have kept the offer closed.
    _wiring.skipButton->SetInteractable(true);
    _wiring.multiplyMiniGame->StartGame(_currentReward);
    _wiring.multiplyButton->RefreshState(MULTIPLY_PLACEMENT);
}

void UICompleteLevelPanel::G_Multiply()
{
    if (_stage != Stage::Offering)
        return;
    _wiring.multiplyMiniGame->StopGame();
    if (!IsRewardedAdReady(MULTIPLY_PLACEMENT))
        return;
    // Keeps the plain reward from being taken while the ad is pending. Failure or returning focus
    // unlocks the button.
    _wiring.skipButton->SetInteractable(false);
    TryShowRewardedAd(MULTIPLY_PLACEMENT, ClickReport::Send, engine::Bind(this, &UICompleteLevelPanel::MultiplyAction),
                      engine::Bind(this, &UICompleteLevelPanel::OnMultiplyFailed));
}

void UICompleteLevelPanel::MultiplyAction()
{
    if (_stage != Stage::Offering)
        return;
    // Returning focus may have started the game again, so it is stopped before its multiplier is
    // read. A reward of 150 at multiplier 3 pays 450.
    _wiring.multiplyMiniGame->StopGame();
    Pay(_currentReward * _wiring.multiplyMiniGame->CurrentMultiplierValue(), _wiring.multiplyButton->Host(), [this] {
        // This runs after the way on has been chosen, so the stage tells whether the prize panel
        // is due; in that case the creature preview stays on.
        if (_stage != Stage::Prize)
            CreatureUIPreviewController::Instance()->Host().SetActive(false);
    });
}

void UICompleteLevelPanel::OnMultiplyFailed()
{
    if (_stage != Stage::Offering)
        return;
    // This turns both buttons off, so the skip button has to be enabled after it. The plain reward
    // is then the way out of the offer.
    DisableButtons();
    _wiring.skipButton->SetInteractable(true);
    _wiring.multiplyMiniGame->StopGame();
}

void UICompleteLevelPanel::G_NoThanks()
{
    if (_stage != Stage::Offering)
        return;
    // Held for the whole payout and released by the callback, which Pay runs after choosing what
    // comes next.
    UIStateListner::LockAppOpenInter = true;
    Pay(_currentReward, *_wiring.baseRewardIcon, [] { UIStateListner::LockAppOpenInter = false; });
}

void UICompleteLevelPanel::Pay(int amount, const engine::GameObject& source, engine::Action afterwards)
{
    // Set before anything else, so that the handlers guarded by Offering are shut out from here
    // on.
    _stage = Stage::Paid;
    DisableButtons();
    // The same amount goes to both currencies, and at once, so the balance does not depend on the
    // animation reaching its end.
    TinyPlayerData::AddCoins(amount);
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, amount, CurrencyNotice::Silent);

    // Runs the caller's callback last, when either the prize stage is set or the level request has
    // been raised.
    const auto moveOn = [this, afterwards = std::move(afterwards)] {
        if (ShopController::Instance()->HasGifts() && ShopController::Instance()->IsGiftReady())
            ShowTakePrizePanel();
        else
            StartNextLevel();
        afterwards();
    };
    UIFxController& fx = *UIFxController::Instance();
    // Only the coin transfer carries the continuation. The second transfer has none, so two
    // animations still move the flow on once.
    fx.TransferToCounter(CurrencyType::Coins, source,
                         engine::Bind(this, [this, moveOn] { Tween::DelayedCall(this, PAUSE_AFTER_PAYOUT, moveOn); }));
    fx.TransferToCounter(CurrencyType::CrusherCoins, *_wiring.gemsRewardIcon);
}

void UICompleteLevelPanel::DisableButtons()
{
    _wiring.multiplyButton->KillUpdateStateRoutine();
    _wiring.multiplyButton->SetInteractable(false);
    _wiring.skipButton->SetInteractable(false);
}

void UICompleteLevelPanel::ShowTakePrizePanel()
{
    // The stage is recorded even while the panel is hidden; the next OnShow then opens the prize
    // panel.
    _stage = Stage::Prize;
    if (IsVisible())
        _wiring.prizePanel->Show();
}

} // namespace game
