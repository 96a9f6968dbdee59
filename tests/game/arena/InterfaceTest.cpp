/*
 * Compares what the arena's interface draws with the numbers behind it. Some tests read the
 * widgets of the real scene, while the loading screen and the tuning canvas are built by hand with
 * just the parts they are wired to. Fills, texts and colours are read from the components
 * themselves, after the steps that the widget needs to catch up.
 */
#include "content/ui/Kit.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Loop.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/ui/CapacityBar.h"
#include "game/arena/ui/ProgressBar.h"
#include "game/arena/ui/SettingsCanvas.h"
#include "game/arena/ui/UILoadMetaPanel.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/services/ResourcesService.h"

namespace game {
namespace {

using engine::GameObject;
using ArenaInterface = test::ArenaTest;

// Divides per axis: y is the share of an upright bar and x that of a lying one, so a caller reads
// just the axis along which its bar fills.
engine::Vector2 FilledShare(const GameObject& bar)
{
    return bar.Require("Fill").RequireComponent<engine::RectTransform>().SizeDelta() /
           bar.RequireComponent<engine::RectTransform>().SizeDelta();
}

TEST_F(ArenaInterface, TheCapacityBarFillsToALineThatClimbsWithTheUpgrade)
{
    TinyPlayerData::SetLengthLevel(5); // Adds to what can be carried, but not to the bar.
    Open();
    const GameObject& bar = CapacityBar::Instance()->Host();
    // The height is the load times the line of the level. At level 0 a full load reaches 0.3, so
    // half of it reaches 0.15; at level 11 the line is at 1 and half a load reaches 0.5.
    const struct {
        int level;
        float load, height;
        engine::Color color;
    } cases[] = {{0, 0, 0, content::Palette::Green},
                 {0, 0.5f, 0.15f, content::Palette::Gold},
                 {0, 1, 0.3f, content::Palette::Red},
                 {11, 0.5f, 0.5f, content::Palette::Gold}};

    for (const auto& c : cases) {
        TinyPlayerData::SetLevel(CrusherUpgrades::Capacity, c.level);
        SetBones(engine::ToInt(c.load * CrusherUpgradesConfig::RequireSetting(CrusherUpgrades::Capacity).Value()));
        Step(5);
        EXPECT_NEAR(FilledShare(bar).y, c.height, 1e-4f);
        EXPECT_NEAR(bar.Require("Fill").RequireComponent<engine::Graphic>().GetColor().g, c.color.g, 1e-4f);
        EXPECT_EQ(bar.Require("OverWeight").LocalScale().x > 1, c.load == 1);
    }
}

TEST_F(ArenaInterface, TheMissionAndTheSignsCountWhatIsEatenAndProduced)
{
    OpenAndPlay();
    ASSERT_TRUE(StepUntil([] { return Status().SpawnedCount[0] == 1; }));
    StepSeconds(3);
    const GameObject& sign = Building(0).Host().Require("Progress");
    // One of the budget of 7 has come out, and three of the ten seconds to the next have passed,
    // hence a timer at 0.3.
    EXPECT_EQ(sign.GetComponentInChildren<engine::Text>()->GetText(), "1/<color=#FF9CC4>7</color>");
    EXPECT_NEAR(sign.Require("Timer").RequireComponent<engine::Image>().FillAmount(), 0.3f, 0.01f);

    for (int meal = 0; meal < 3; ++meal)
        Eat(*Building(0).Enemies().front());
    // The 12 are the four starters and the budgets of 7 and 1; 3 / 12 fills a quarter of the bar.
    EXPECT_EQ(std::ranges::count(engine::CanvasProbe::VisibleTexts(), "3/12"), 1);
    EXPECT_FLOAT_EQ(FilledShare(ProgressBar::Instance()->Host()).x, 0.25f);
}

TEST_F(ArenaInterface, TheLoadingScreenHoldsBeforeItsLastStage)
{
    GameObject& screen = engine::MakeScreenCanvas(GameObject::Create("Loading")).Host();
    engine::Image& bar = engine::AddImage(screen, "Bar", {}, "");
    auto& panel =
        screen.AddComponent<UILoadMetaPanel>({.states = {{0.4f, 0.2f}, {0.8f, 0.2f}, {1, 0.2f}}, .progressImage = bar});

    // The three stages take 0.6 seconds together, so after five the bar would be full if the last
    // stage did not wait for leave.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
    panel.SetCanExecuteLastStage(true);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    EXPECT_FALSE(screen.IsActiveSelf());
}

TEST_F(ArenaInterface, TheTuningCanvasEditsTheLiveConfiguration)
{
    Open();
    GameObject& canvas = engine::MakeScreenCanvas(GameObject::Create("Tuning")).Host();
    const auto row = [&] {
        return SettingsCanvas::Row{engine::AddSlider(canvas, "Slider", {}, 0, 1000, engine::Color::White),
                                   engine::AddText(canvas, "ReadOut", {}, "")};
    };
    const SettingsCanvas::Wiring rows{row(), row(), row(), row()};
    canvas.AddComponent<SettingsCanvas>(rows);
    EXPECT_EQ(rows.playerSpeed.readOut->GetText(), "1.2");

    rows.satelliteSpeed.slider->SetValue(2.5f);
    EXPECT_EQ(rows.satelliteSpeed.readOut->GetText(), "2.5");
    // Read through the service that hands out the configuration, so the slider has changed the one
    // in use and not a copy.
    EXPECT_EQ(Service<ResourcesService>().GetGameConfig().CrusherMovementConfig->SatelliteSpeedMultiplier, 2.5f);
}

TEST_F(ArenaInterface, TheResultScreenThatNoStateShowsWouldPayAndLeadOn)
{
    OpenAndPlay();
    Arena().Win();
    Step(5);
    EXPECT_NE(Screens().CurrentPanelType(), UIPanelType::LEVEL_COMPLETE_PANEL);

    // Winning does not bring this panel up, so it is shown by hand to try its button.
    Screens().ShowPanelByType(UIPanelType::LEVEL_COMPLETE_PANEL, PreviousPanel::Hide);
    Tap("NoThanks");
    ASSERT_TRUE(StepUntil([] { return IsIn<CrusherMainMenuState>(); }, 5));
    EXPECT_GT(TinyPlayerData::Coins(), 0);
    EXPECT_EQ(Status().LevelIndex, 1);
}

} // namespace
} // namespace game
