/*
 * Builds parts of the interface under an inactive scene and checks their geometry without running
 * the game. Because nothing there is active, searches have to include inactive objects and layouts
 * are rebuilt by hand before they are measured. One test holds the panels against the free area of
 * a short and a tall screen, the other swings the dial's pointer across its slots.
 */
#include "content/ui/Interface.h"

#include "content/ui/Widgets.h"
#include "support/EngineTest.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::Screen;
using engine::Search;

class InterfaceTest : public test::EngineTest {
protected:
    /// Stays inactive, so that the screens can be measured without the game's services.
    static GameObject& NewScene()
    {
        GameObject& scene = GameObject::Create("Scene");
        scene.SetActive(false);
        return scene;
    }
};

bool Overlap(Rect a, Rect b)
{
    // Strictly less on both axes, so rectangles that only touch do not overlap: for 0 to 10 and 10
    // to 20 the comparison is 10 < 10.
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

TEST_F(InterfaceTest, ButtonsAndTextsClearTheNotchTheBannerAndEachOtherOnShortAndTallScreens)
{
    constexpr float NOTCH = 44;
    for (const int height : {960, 1260}) {
        // Size and insets are set before the interface is built, so that each round builds and
        // measures it for its own screen.
        Screen::SetSize(540, height);
        Screen::SetSafeInsets({.top = NOTCH});
        GameObject& uiRoot = AddGameInterface(NewScene());
        for (const auto& layout : uiRoot.GetComponentsInChildren<engine::LayoutGroup>(Search::IncludeInactive))
            layout->Rebuild();
        // What remains between the banner and the notch. On the screen of height 960 the upper
        // edge lies at 960 - 44 = 916.
        const Rect free = Rect::FromMinMax({0, BANNER_HEIGHT / 2}, Screen::Size() - engine::Vector2(0, NOTCH));

        for (const char* name : {"MainMenuPanel", "GameplayPanel", "CompleteLevelPanel", "FailedLevelPanel",
                                 "InterstitialPanel", "AppOpenPanel", "HatsPromoPanel", "WonHatPopup",
                                 "WonCreaturePopup", "MenRegeneratedPopup", "RateUsPopup", "SettingsPopup"}) {
            std::vector<Ref<RectTransform>> buttons;
            for (const auto& rect :
                 uiRoot.Require(name).GetComponentsInChildren<RectTransform>(Search::IncludeInactive)) {
                if (!rect->GetComponent<engine::Text>() && !rect->GetComponent<engine::Button>())
                    continue;
                const Rect area = rect->WorldRect();
                EXPECT_TRUE(free.Contains(area.Min()) && free.Contains(area.Max())) << height << rect->Host().Path();
                // The string_view makes this compare characters; two plain pointers would be
                // compared by address. For the other panels the list stays empty, so only the
                // buttons of the main menu are held against each other.
                if (rect->GetComponent<engine::Button>() && name == std::string_view("MainMenuPanel"))
                    buttons.push_back(rect);
            }
            // Two states of one button share their rectangle.
            for (const auto& a : buttons)
                for (const auto& b : buttons)
                    EXPECT_TRUE(a->WorldRect() == b->WorldRect() || !Overlap(a->WorldRect(), b->WorldRect()))
                        << a->Host().Name() << " and " << b->Host().Name();
        }
    }
}

TEST_F(InterfaceTest, TheDialsPointerIsOnExactlyOneSlotThroughoutItsSwing)
{
    const auto& dial = AddMultiplierDial(AddUiRoot(NewScene()), engine::Anchor::Center, {}, {});
    const auto slots = dial.Host().GetComponentsInChildren<game::UIMultiplierGameSlot>(Search::IncludeInactive);
    std::vector<int> visited;
    // Eighty angles from 39.5 down to -39.5, a degree apart. Halves are exact in a float, so no
    // error builds up on the way.
    for (float degrees = 39.5f; degrees > -40; --degrees) {
        dial.Host().Require("PointerPivot").SetLocalEulerAngles({0, 0, degrees});
        const auto isSelected = [&](const auto& slot) { return dial.IsUnderSelector(slot->Host()); };
        // None would be a gap between slots and two an overlap. The check is fatal because the
        // search below relies on finding a slot.
        ASSERT_EQ(std::ranges::count_if(slots, isSelected), 1) << degrees;
        const auto index = static_cast<int>(std::ranges::find_if(slots, isSelected) - slots.begin());
        // Noted only when the slot changes, so 0, 0, 1, 1 becomes 0, 1. A pointer that skipped a
        // slot or came back to one would show in the list.
        if (visited.empty() || visited.back() != index)
            visited.push_back(index);
    }
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 4}));
}

} // namespace
} // namespace content
