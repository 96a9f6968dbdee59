/*
 * Builds the panel shown when a level is complete, with its heading, creature picture, gift
 * progress, rewards and multiplier. One wiring is passed from step to step and each fills in its
 * own fields, so the view can be created only after the last of them. The view then gets the
 * clicks of the two buttons. The creature picture and the prize panel share the stage that the
 * caller provides.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/RunPanels.h"
#include "content/ui/Showcase.h"
#include "content/ui/Widgets.h"
#include "game/arena/ui/CrusherUICompleteLevelPanel.h"
#include "game/common/Enums.h"
#include "game/ui/panels/UIPrizeUnlockPanel.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace content {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using game::UICompleteLevelPanel;

namespace {

// Returns the text of the level tab, not the title: the title is fixed, while the level's number
// has to be written later.
engine::Text& AddHeading(GameObject& safeArea)
{
    engine::Text& title = AddRibbon(safeArea, Anchor::Center, {0, 574}, 900, "COMPLETE!", Tone::Blue);
    title.GetRectTransform().SetAnchoredPosition({0, 2});
    // AddRibbon returns the ribbon's text, so the ribbon is reached as that text's parent. The
    // motion goes on the ribbon, which carries the title and the tab along.
    GameObject& ribbon = *title.Host().Parent();
    AddMotion(ribbon, UiMotion::Pop);
    return AddTab(ribbon, "Level", Place::At(Anchor::Top, {0, -4}, {320, 76}), "LEVEL 1", Color::Hex(0xFFAE2E));
}

void AddGiftProgress(GameObject& safeArea, UICompleteLevelPanel::Wiring& wiring)
{
    const IconLabel gift = AddAmountPill(safeArea, "GiftProgress", Place::Centered({320, 108}, {0, 48}), "Gift");
    AddMotion(gift.icon.Host(), UiMotion::Wiggle);
    wiring.trophy =
        engine::AddImage(safeArea, "Trophy", Place::Centered({440, 440}, {0, 240}), "Sprites/Ui/Trophy").Host();
    AddMotion(*wiring.trophy, UiMotion::Pop);
    // The whole pill is the prize view, so hiding it takes the icon and the percentage with it.
    wiring.prizeView = gift.root;
    wiring.giftPercents = gift.label;
}

void AddRewards(GameObject& safeArea, UICompleteLevelPanel::Wiring& wiring)
{
    // The pills are 360 wide and centred at -200 and 200, which leaves a gap of 40 between them.
    const IconLabel coins = AddAmountPill(safeArea, "CoinReward", Place::Centered({360, 124}, {-200, -88}), "Coin");
    const IconLabel gems = AddAmountPill(safeArea, "GemReward", Place::Centered({360, 124}, {200, -88}), "Gem");
    coins.label.SetColor(Palette::Gold);
    gems.label.SetColor(Palette::Pink);
    wiring.rewardText = coins.label;
    wiring.baseRewardIcon = coins.icon.Host();
    wiring.gemsRewardText = gems.label;
    wiring.gemsRewardIcon = gems.icon.Host();
}

void AddMultiplier(GameObject& safeArea, UICompleteLevelPanel::Wiring& wiring)
{
    const RewardedButton multiply =
        AddRewardedButton(safeArea, "Multiply", Place::Centered({530, 190}, {0, -596}), "CLAIM");
    // The caption shrinks and moves up to make room for two more texts. It spans x from -80 to
    // 120, the factor beside it from 126 to 226, and the total takes the row below.
    multiply.label->GetRectTransform().SetPlace(Place::Centered({200, 70}, {20, 36}));
    multiply.label->SetFontSize(60);
    engine::Text& factor = AddLabel(multiply.content, "Factor", Place::Centered({100, 70}, {176, 36}), "", 66);
    const IconLabel total = AddIconLabel(multiply.content, "Total", Place::Centered({290, 72}, {78, -36}), "Coin", "");
    total.label.SetFontSize(62);

    wiring.multiplyButton = multiply.view;
    // The dial gets both texts on the button: the factor under its pointer and the reward that
    // results.
    wiring.multiplyMiniGame =
        AddMultiplierDial(safeArea, Anchor::Center, {0, -272},
                          {.multiplierIndicator = factor, .currentRewardValue = total.label, .speed = 2.8f});
}

} // namespace

void AddCompletePanel(GameObject& uiRoot, engine::PreviewStage& stage, game::GameType mode)
{
    const auto panel = AddPanel(uiRoot, "CompleteLevelPanel", game::UIPanelType::LEVEL_COMPLETE_PANEL, 0.8f);
    UICompleteLevelPanel::Wiring wiring{.panel = panel.wiring};
    // Rays, confetti and glow are added before the picture, so that they lie behind the creature.
    AddRays(panel.safeArea, Place::Centered({1000, 1000}, {0, 270}));
    AddUiEffect(panel.safeArea, "Confetti", {0, 270});
    AddGlow(panel.safeArea, Place::Centered({1000, 640}, {0, 290}), Palette::Cream);
    AddCreaturePicture(panel.safeArea, Place::Centered({800, 510}, {0, 304}), stage);
    wiring.levelText = AddHeading(panel.safeArea);
    AddGiftProgress(panel.safeArea, wiring);
    AddRewards(panel.safeArea, wiring);
    AddMultiplier(panel.safeArea, wiring);
    wiring.skipButton = AddPlainButton(panel.safeArea, "NoThanks", Place::Centered({500, 110}, {0, -754}), "NO THANKS");
    AddMotion(wiring.skipButton->Host(), UiMotion::Pop);
    // Hangs on the panel's root rather than its safe area, and is made after it, so it can cover
    // the whole panel.
    wiring.prizePanel = AddPrizePanel(panel.root, stage);

    // Both views take the same wiring and are held by their common base, so the subscriptions
    // below serve either mode.
    UICompleteLevelPanel& view = mode == game::GameType::Tessivol
                                     ? panel.host.AddComponent<game::CrusherUICompleteLevelPanel>(wiring)
                                     : panel.host.AddComponent<UICompleteLevelPanel>(wiring);
    // The buttons are read from the local wiring here, so it must not be moved into the view
    // above.
    wiring.multiplyButton->RewardedButton().OnClick.Subscribe(&view, &UICompleteLevelPanel::G_Multiply);
    wiring.skipButton->OnClick.Subscribe(&view, &UICompleteLevelPanel::G_NoThanks);
}

} // namespace content
