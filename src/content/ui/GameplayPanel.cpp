/*
 * Builds what is on screen during a run: level and progress, hints, the finish mini game,
 * projectile upgrades, the money bar and reward slots. The parts are collected in one wiring,
 * which is moved into the panel's component at the end. Several parts start inactive and are
 * switched on through that wiring. Later siblings draw over earlier ones, so the order in which
 * parts are added is also their layering. A separate tutorial screen gets its own copy of the
 * hints.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/RunPanels.h"
#include "content/ui/Showcase.h"
#include "content/ui/Widgets.h"
#include "game/services/InputHandler.h"
#include "game/ui/panels/TutorialScreen.h"
#include "game/ui/panels/UIFinishMiniGame.h"
#include "game/ui/panels/UIGamePlayPanel.h"
#include "game/ui/rewards/RewardSlotsController.h"
#include "game/ui/widgets/MoneyBar.h"
#include "game/ui/widgets/ProjectileUpgradeButtons.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::GameObject;
using engine::Place;
using Hud = game::UIGamePlayPanel::Wiring;

namespace {

// Makes a hint that starts inactive. The icon's right edge is at 120 + 82 = 202, so title and text
// both begin at 220, one above the other.
GameObject& AddHint(GameObject& parent, std::string name, std::string_view icon, std::string title, std::string text)
{
    GameObject& hint = AddTile(parent, std::move(name), Place::Centered({920, 210}), Palette::Cream).Host();
    AddMotion(AddIcon(hint, icon, Place::At(Anchor::Left, {120, 6}, {164, 164})).Host(), UiMotion::Wiggle);
    AddLabel(hint, "Title", Place::Fill({220, 22, 36, 104}), std::move(title), 64, Palette::Gold);
    engine::AddText(hint, "Text", Place::Fill({220, 108, 36, 40}), std::move(text), BodyStyle(44));
    AddBand(hint);
    hint.SetActive(false);
    return hint;
}

// Both hints are centred on the same point, so they are meant to be shown one at a time. The start
// and end markers are 1400 apart along x, which gives a hint its way in from the left.
game::TutorialPlanes::Wiring AddHints(GameObject& safeArea)
{
    GameObject& hints = AddRect(safeArea, "Hints", Place::At(Anchor::Top, {0, -336}, {})).Host();
    return {.snakePlane =
                AddHint(hints, "SnakeHint", "Creature", "EAT SMALLER RIVALS!", "Green is a meal, red is too big"),
            .blobPlane = AddHint(hints, "BlobHint", "Food", "EAT TO GROW!", "Drag to steer into the food"),
            .startRoot = hints.CreateChild("Start", {-1400, 0, 0}),
            .endRoot = hints.CreateChild("End")};
}

GameObject& AddMoneyBar(GameObject& safeArea)
{
    const IconLabel bar =
        AddAmountPill(safeArea, "MoneyBar", Place::At(Anchor::TopRight, {-180, -80}, {300, 104}), "Coin");
    // The pill is its own bounce target, so icon and amount swell together, and switching the pill
    // off also switches off this component.
    bar.root.AddComponent<game::MoneyBar>({.moneyText = bar.label, .bounceTarget = bar.root, .maxScale = 1.12f});
    bar.root.SetActive(false);
    return bar.root;
}

// The shade and the offer are separate objects that both start inactive, so showing the offer
// takes activating both. The shade covers the whole root and is made first, which puts it behind
// the offer in the safe area.
void AddProjectileUpgrades(GameObject& root, Hud& hud)
{
    hud.fader = AddDim(root);
    hud.faderTransparency = 0.75f;
    hud.fader->Host().SetActive(false);
    hud.upgradesRoot = AddRect(AddSafeArea(root), "ProjectileUpgrades", Place::Centered({}));

    GameObject& offer = hud.upgradesRoot->Host();
    GameObject& card = AddTitledCard(offer, {940, 680}, "POWER UP!", Tone::Red);
    GameObject& well =
        engine::AddRoundedBox(card, "Well", Place::Centered({720, 432}, {0, -46}), Palette::Sand, 40).Host();
    // Enlarges the two cards along with the well: 720 by 432 becomes about 835 by 501, which still
    // fits the card of 940 by 680. The cards' offsets of 177 below are in the well's own units,
    // about 205 outside it.
    well.SetLocalScale(1.16f);
    const UpgradeCard damage = AddUpgradeCard(well, "DamageUpgrade", Anchor::Center, {-177, -16}, "DAMAGE", "Damage");
    const UpgradeCard shots = AddUpgradeCard(well, "ShotsUpgrade", Anchor::Center, {177, -16}, "SHOTS", "Projectiles");
    // Both cards have the same layout; the component added to each decides which upgrade it sells.
    hud.upgrades = {damage.host.AddComponent<game::UIUpgradeDamageButton>(damage.wiring),
                    shots.host.AddComponent<game::UIUpgradeProjectilesCountButton>(shots.wiring)};
    hud.noThanksButton =
        AddChunkyButton(offer, "NoThanks", Place::Centered({560, 160}, {0, -470}), Tone::Green, "CONTINUE", "Play")
            .button;
    AddMotion(hud.noThanksButton->Host(), UiMotion::Pop);
    offer.SetActive(false);
}

// Builds a screen that starts inactive, with a dial to be stopped by a tap. The bonus label is
// made before the dial because the dial is wired to it. Unlike the dial of the complete panel,
// this one has no reward text.
game::UIFinishMiniGame& AddFinishMiniGame(GameObject& root)
{
    GameObject& screen = AddRect(root, "FinishMiniGame").Host();
    screen.SetActive(false);
    GameObject& safeArea = AddSafeArea(screen);
    AddRibbon(safeArea, Anchor::Top, {0, -250}, 860, "GROW BIGGER!");
    engine::Text& bonus =
        AddLabel(safeArea, "Bonus", Place::At(Anchor::Bottom, {0, 250}, {300, 130}), "", 120, Palette::Gold);
    AddBand(safeArea, Place::Row(0, 350, 700));
    game::MultiplyMiniGame& dial =
        AddMultiplierDial(safeArea, Anchor::Bottom, {0, 490}, {.multiplierIndicator = bonus, .speed = 3.4f});
    const IconLabel hint =
        AddIconLabel(safeArea, "Hint", Place::At(Anchor::Bottom, {0, 110}, {620, 108}), "Hand", "TAP TO STOP!");
    AddMotion(hint.root, UiMotion::Pulse);
    // The input handler sits on the screen itself, so it is active only while the screen is.
    return screen.AddComponent<game::UIFinishMiniGame>({dial, screen.AddComponent<game::InputHandler>()});
}

} // namespace

void AddGameplayPanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "GameplayPanel", game::UIPanelType::GAMEPLAY_PANEL);
    Hud hud{.panel = panel.wiring};
    hud.levelText = AddLabel(panel.safeArea, "Level", Place::At(Anchor::Top, {0, -72}, {500, 80}), "LEVEL 1", 68);
    AddBand(hud.levelText->Host());
    const ProgressTrack track = AddProgressTrack(panel.safeArea, Place::At(Anchor::Top, {0, -160}, {660, 54}), "Flag");
    // The bar's component goes on the track's own object and takes the wiring that came with it.
    hud.levelProgressBar = track.host.AddComponent<game::UIProgressWidth>(track.wiring);
    hud.tutorial = AddHints(panel.safeArea);
    hud.finishMiniGame = AddFinishMiniGame(panel.root);
    AddProjectileUpgrades(panel.root, hud);
    // Over the upgrades' shade, since they are paid from it.
    hud.moneyBarRoot = AddMoneyBar(AddSafeArea(panel.root));
    // Added after the upgrades and the money bar, so the slots lie over both.
    hud.rewardSlots = AddRewardSlots(panel.root);
    // The wiring is moved away here, so every field must be set before this line and none read
    // after it.
    panel.host.AddComponent<game::UIGamePlayPanel>(std::move(hud));

    const auto tutorial = AddPanel(uiRoot, "TutorialScreen", game::UIPanelType::TUTORIAL);
    tutorial.host.AddComponent<game::TutorialScreen>({tutorial.wiring, AddHints(tutorial.safeArea)});
}

} // namespace content
