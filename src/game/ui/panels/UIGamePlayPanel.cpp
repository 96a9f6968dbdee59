/*
 * Drives the HUD during a run and hosts the screens that finishes open on top of it. OnShow
 * measures the full way to the finish once, and OnUpdate compares the remaining way with it to
 * fill the progress bar. The finish screens take a callback and run on their own from there.
 * Tutorial hints are passed to _tutorial, with a flag beside it that answers whether a step is
 * active.
 */
#include "game/ui/panels/UIGamePlayPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/config/AdsConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/run/tutorial/TutorialService.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/panels/UIFinishMiniGame.h"
#include "game/ui/rewards/RewardSlotsController.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/widgets/UIGemsDataView.h"
#include "game/ui/widgets/UIProgressWidth.h"
#include "game/ui/widgets/UIUpgradeView.h"

namespace game {

using engine::CanvasTween;
using engine::Vector3;

namespace {

// The distance is a straight line, while isAhead looks at z alone. A player at (0, 0, 10) with the
// finish at (0, 0, 110) has 100 to go; at z 110 the finish no longer counts as ahead.
struct WayToFinish {
    float distance = 0;
    bool isAhead = false;
};

/// Empty between two levels.
std::optional<WayToFinish> MeasureWayToFinish()
{
    const CreaturePlayer* player = Service<PlayerService>().Player();
    const LevelController* level = Service<LevelsMangerService>().CurrentLevelController();
    if (!player || !level)
        return std::nullopt;
    const Vector3 from = player->Host().Position();
    const Vector3 to = level->FinishTrigger().Position();
    return WayToFinish{engine::Distance(from, to), from.z < to.z};
}

} // namespace

// The base reads wiring.panel before the struct is moved, and _tutorial reads from the member, not
// from the emptied parameter. This relies on _wiring being declared before _tutorial.
UIGamePlayPanel::UIGamePlayPanel(Wiring wiring)
    : UIPanel(wiring.panel), _wiring(std::move(wiring)), _tutorial(_wiring.tutorial)
{}

void UIGamePlayPanel::OnShow()
{
    UICoinDataView::Instance()->Hide();
    UIGemsDataView::Instance()->Hide();
    Service<TutorialService>().RegisterTutorialScreen(*this);

    _wiring.levelProgressBar->Init(0);
    _wiring.levelText->Host().SetActive(true);
    _wiring.levelText->SetText("LEVEL " + std::to_string(Service<LevelsMangerService>().CurrentLevelIndex() + 1));
    // Becomes 0 when there is no player or level yet, and OnUpdate then leaves the bar's value
    // alone.
    _maxLevelDistance = MeasureWayToFinish().value_or(WayToFinish{}).distance;
    HideSlots();
}

void UIGamePlayPanel::OnHide()
{
    HideSlots();
}

void UIGamePlayPanel::OnUpdate()
{
    // A hidden panel measures nothing.
    const std::optional<WayToFinish> way = IsVisible() ? MeasureWayToFinish() : std::nullopt;
    if (!way)
        return;
    // Past the finish both the bar and the level text go off; OnShow brings the text back. With
    // 200 at the start and 50 left, the bar stands at 1 - 50 / 200 = 0.75. The check for a
    // positive start distance prevents a division by zero.
    _wiring.levelProgressBar->Host().SetActive(way->isAhead);
    if (!way->isAhead)
        _wiring.levelText->Host().SetActive(false);
    else if (_maxLevelDistance > 0)
        _wiring.levelProgressBar->SetValue(1 - way->distance / _maxLevelDistance);
}

void UIGamePlayPanel::ShowSlots(engine::Action onComplete)
{
    ResourcesService& resources = Service<ResourcesService>();
    _wiring.rewardSlots->Initialize(resources.FinishChestRewards(), resources.FinishSlotsConfig(), onComplete);
    _wiring.rewardSlots->Show();
}

void UIGamePlayPanel::HideSlots()
{
    _wiring.rewardSlots->Hide();
}

void UIGamePlayPanel::SetMoneyBarActive(bool isActive)
{
    MoneyBarRoot().SetActive(isActive);
}

void UIGamePlayPanel::ShowProjectileUpgrades(engine::Action onNoThanksPressed)
{
    for (const engine::Ref<UIUpgradeView>& view : _wiring.upgrades)
        view->Init();

    // Completed rather than stopped when the panel is hidden, or the offer would come back below the screen.
    engine::RectTransform& root = *_wiring.upgradesRoot;
    root.Host().SetActive(true);
    CanvasTween::AnchoredMove(root, root.Pivot(), 0.3f)
        .From(engine::Vector2(0, -1500))
        .SetLink(root.Host(), engine::Link::CompleteOnDisable);
    // The fade is linked to the upgrades root, not to the fader itself, so it completes together
    // with the slide.
    _wiring.fader->Host().SetActive(true);
    CanvasTween::Fade(*_wiring.fader, _wiring.faderTransparency, 0.1f)
        .From(0.0f)
        .SetLink(root.Host(), engine::Link::CompleteOnDisable);

    _noThanksClick.Add(
        _wiring.noThanksButton->OnClick.Subscribe(this, [this, onNoThanksPressed = std::move(onNoThanksPressed)] {
            // One tap answers one offer; the next ShowProjectileUpgrades subscribes again.
            _noThanksClick.Clear();
            _wiring.upgradesRoot->Host().SetActive(false);
            _wiring.fader->Host().SetActive(false);
            // Called last, when the offer is already off the screen, so the callback can open
            // something else. It may be empty.
            if (onNoThanksPressed)
                onNoThanksPressed();
        }));
    // Hidden until the configured delay has passed, so the offer cannot be declined at once.
    _wiring.noThanksButton->Host().SetActive(false);
    engine::Tween::DelayedCall(this, GetAdsConfig().PopupNoThanks,
                               [this] { _wiring.noThanksButton->Host().SetActive(true); });
}

void UIGamePlayPanel::ShowSecondFinishMiniGame(engine::Action onCompleteCallback)
{
    // Has to precede the activation, which starts the game through OnEnable.
    _wiring.finishMiniGame->Initialize(std::move(onCompleteCallback));
    _wiring.finishMiniGame->Host().SetActive(true);
}

void UIGamePlayPanel::ShowTutorialStep(TutorialType type)
{
    _tutorial.Show(type);
    _isCurrentTutorialStepActive = true;
}

void UIGamePlayPanel::HideCurrent()
{
    _tutorial.HideCurrent();
    _isCurrentTutorialStepActive = false;
}

} // namespace game
