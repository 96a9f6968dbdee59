/*
 * Drives the screen service with panels and popups whose callbacks each append a letter to a
 * string, so one comparison checks which callbacks ran and in what order. The service tests add
 * their screens under the UI root before they start the service, then show and hide by type and
 * read the letters, the visibility and the current and previous pointers. The last test leaves the
 * service out and calls the screens directly.
 */
#include "game/services/screens/ScreenService.h"

#include "engine/canvas/Canvas.h"
#include "game/GameTest.h"
#include "game/services/GameObjectsService.h"

namespace game {
namespace {

using enum UIPanelType;

/// Notes its callbacks: Update, Show, Hide.
template<class Base>
struct Spy final : Base {
    explicit Spy(typename Base::Wiring wiring) : Base(wiring) {}
    void UpdateView() override { calls += 'U'; }
    void OnShow() override { calls += 'S'; }
    void OnHide() override { calls += 'H'; }

    std::string calls;
};

class ScreenServiceTest : public test::ServiceTest {
protected:
    template<class Base, class Kind>
    static Spy<Base>& AddScreen(Kind kind)
    {
        // The root is a child of the host, so a hidden screen can switch off its root while its
        // host stays active.
        engine::GameObject& host = GameSceneReferences::UiRoot().CreateChild("Screen");
        return host.AddComponent<Spy<Base>>({kind, host.CreateChild("Root")});
    }
    ScreenService& Start() { return Add<ScreenService>(Add<GameObjectsService>(_resources)); }
};

TEST_F(ScreenServiceTest, SwitchesBetweenTheFirstActivePanelsOfEachKind)
{
    auto& menu = AddScreen<UIPanel>(MAIN_MENU_PANEL);
    auto& twin = AddScreen<UIPanel>(MAIN_MENU_PANEL);
    auto& hud = AddScreen<UIPanel>(GAMEPLAY_PANEL);
    // This panel exists but its host is inactive before the service starts, so a later request for
    // its type finds nothing to show.
    AddScreen<UIPanel>(APP_OPEN).Host().SetActive(false);
    ScreenService& screens = Start();

    screens.ShowPanelByType(MAIN_MENU_PANEL, PreviousPanel::Hide);
    screens.ShowPanelByType(MAIN_MENU_PANEL, PreviousPanel::Hide);
    // The first request updates and shows the panel; the repeat adds just a second U. The twin of
    // the same type stays hidden because the first active one is taken.
    EXPECT_EQ(menu.calls, "USU");
    EXPECT_FALSE(twin.Root().IsActiveSelf());

    screens.ShowPanelByType(GAMEPLAY_PANEL, PreviousPanel::Keep);
    screens.ShowPanelByType(APP_OPEN, PreviousPanel::Hide);
    // Keep left the menu visible under the HUD. The request for the inactive type still hides the
    // HUD, which becomes the previous panel, and leaves no current one.
    EXPECT_EQ(hud.calls, "USH");
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(screens.CurrentPanelType(), UNKNOWN);
    EXPECT_EQ(screens.PrevPanel(), &hud);

    hud.Host().DestroyImmediate();
    screens.ShowPanelByType(GAMEPLAY_PANEL, PreviousPanel::Hide);
    EXPECT_TRUE(TakeError("Cant find panel GAMEPLAY_PANEL"));
}

TEST_F(ScreenServiceTest, PopupsStackAndIgnoreRepeats)
{
    auto& settings = AddScreen<UIPopup>(UIPopupType::SETTINGS);
    auto& rateUs = AddScreen<UIPopup>(UIPopupType::RATE_US);
    ScreenService& screens = Start();

    screens.ShowPopup(UIPopupType::SETTINGS);
    screens.ShowPopup(UIPopupType::SETTINGS);
    screens.ShowPopup(UIPopupType::RATE_US);
    // Hiding goes by type, not by position: settings closes although another popup was opened
    // after it. The repeats add no second U or H.
    screens.HidePopup(UIPopupType::SETTINGS);
    screens.HidePopup(UIPopupType::SETTINGS);
    EXPECT_EQ(settings.calls, "USH");
    EXPECT_EQ(screens.PrevPopup(), &settings);

    screens.HideCurrentPopup();
    EXPECT_TRUE(rateUs.IsVisible());
    EXPECT_EQ(screens.PrevPopup(), nullptr);

    screens.ShowPopup(UIPopupType::NEXT_LEVEL);
    EXPECT_TRUE(TakeError("Cant find popup NEXT_LEVEL"));
}

TEST_F(ScreenServiceTest, PanelsAndPopupsShowAndHideTheirRootAlike)
{
    auto& panel = AddScreen<UIPanel>(MAIN_MENU_PANEL);
    auto& popup = AddScreen<UIPopup>(UIPopupType::SETTINGS);
    const auto check = [](UIShownRoot& screen, std::string& calls) {
        screen.Init();
        EXPECT_FALSE(screen.IsVisible() || screen.Root().IsActiveSelf());
        screen.Show();
        EXPECT_TRUE(screen.IsVisible() && screen.Root().IsActiveSelf() && screen.Host().IsActiveSelf());
        screen.ForceHide();
        screen.Hide();
        EXPECT_FALSE(screen.IsVisible() || screen.Root().IsActiveSelf());
        // Emptying the log lets a later show start from nothing. ForceHide followed by Hide gives
        // a single H.
        EXPECT_EQ(std::exchange(calls, ""), "USH");
    };
    check(panel, panel.calls);
    check(popup, popup.calls);

    // A panel's own canvas follows its root.
    engine::GameObject& host = GameSceneReferences::UiRoot().CreateChild("Canvased");
    auto& canvas = host.AddComponent<engine::Canvas>();
    auto& canvased = host.AddComponent<Spy<UIPanel>>({GAMEPLAY_PANEL, host.CreateChild("Root"), canvas});
    EXPECT_EQ(canvased.PanelCanvas(), &canvas);
    canvased.Init();
    EXPECT_FALSE(canvas.IsEnabled());
    canvased.Show();
    EXPECT_TRUE(canvas.IsEnabled());

    // A popup also hides when its object is deactivated.
    popup.Show();
    popup.Host().SetActive(false);
    EXPECT_EQ(popup.calls, "USH");
}

} // namespace
} // namespace game
