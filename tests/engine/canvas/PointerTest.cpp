/*
 * Sends touches and keys through the input and checks which events reach canvas objects, and in
 * what order. The recorders append a word for each event to one string shared with the fixture,
 * and a test takes that string after each gesture, so an unexpected event fails as surely as a
 * lost one. Tests with obstacles also ask CanvasProbe, whose answer must agree with what a real
 * tap does. Pointer positions are in pixels, while places are in canvas units, two to a pixel.
 */
#include "CanvasTest.h"
#include "engine/canvas/CanvasProbe.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr Vector2 MIDDLE{270, 480};

/// Writes the events that it hears into one line.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerExitHandler {
public:
    explicit PressRecorder(std::string& heard) : _heard(heard) {}

private:
    void OnPointerDown(const PointerEventData&) override { _heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { _heard += "up "; }
    void OnPointerExit(const PointerEventData&) override { _heard += "exit "; }

    std::string& _heard;
};

class DragRecorder : public Component, public IDragHandler {
public:
    explicit DragRecorder(std::string& heard) : _heard(heard) {}

private:
    void OnBeginDrag(const PointerEventData& data) override { _heard += fmt::format("begin{} ", data.position.x); }
    void OnDrag(const PointerEventData& data) override { _heard += fmt::format("drag{} ", data.position.x); }
    void OnEndDrag(const PointerEventData&) override { _heard += "end "; }

    std::string& _heard;
};

class PointerTest : public test::CanvasTest {
protected:
    PointerTest()
    {
        _button.Host().AddComponent<PressRecorder>(_heard);
        _button.OnClick.Subscribe(this, [this] { _heard += "click "; });
    }

    // Empties the string as it returns it, so each check sees only what came since the last one.
    std::string TakeHeard() { return std::exchange(_heard, {}); }

    // Must be declared before the objects below and outlive the recorders, which hold a reference
    // to it. _button in turn needs _panel, so the order of these three matters.
    std::string _heard;
    GameObject& _panel = AddRect(_root, "Panel").Host();
    Button& _button = AddButton(_panel, "Play", Place::Centered({400, 200}), "<color=red>GO</color>", Color::Black);
};

TEST_F(PointerTest, AButtonIsClickedOnlyByAFingerThatLiftsOverIt)
{
    Tap(MIDDLE);
    EXPECT_EQ(TakeHeard(), "down up click ");
    // The finger leaves the button before it lifts, so the button still gets its up, but no click.
    Swipe(MIDDLE, {10, 10});
    EXPECT_EQ(TakeHeard(), "down exit up ");
    // A press that began elsewhere stays with what it began on, so the button hears nothing when
    // the finger arrives.
    Swipe({10, 10}, MIDDLE);
    EXPECT_EQ(TakeHeard(), "");

    // A cancelled press ends with an up, so that nothing stays held down, but does not click.
    Input::Press(MIDDLE);
    Input::CancelAll();
    Step(2);
    EXPECT_EQ(TakeHeard(), "down up ");

    // A key clicks the selected button without any pointer events.
    _button.Select();
    Input::PressKey(Key::Return);
    Step();
    EXPECT_EQ(TakeHeard(), "click ");
}

TEST_F(PointerTest, TheUpReachesAnObjectThatWasHiddenButNotOneThatWasDestroyed)
{
    Input::Press(MIDDLE);
    Step();
    // Hidden between press and release: the up still arrives to end the press, but there is no
    // click.
    _panel.SetActive(false);
    Input::Release();
    Step();
    EXPECT_EQ(TakeHeard(), "down up ");

    _panel.SetActive(true);
    Input::Press(MIDDLE);
    Step();
    // From here on _panel and _button refer to destroyed objects and must not be used.
    _panel.DestroyImmediate();
    Input::Move({0, 0});
    Input::Release();
    Step();
    EXPECT_EQ(TakeHeard(), "down ");
}

TEST_F(PointerTest, ADragTakesOverFromAButtonInsideTheDraggedObject)
{
    _panel.AddComponent<DragRecorder>(_heard);
    // Five pixels are too short for a drag, so this stays a click.
    Swipe(MIDDLE, MIDDLE + Vector2(5, 0));
    EXPECT_EQ(TakeHeard(), "down up click ");
    // Once the drag starts, the button gets its up and loses its click. The drag begins at the
    // place of the press, 270, and not where the finger was when it was recognised.
    Swipe(MIDDLE, MIDDLE + Vector2(60, 0));
    EXPECT_EQ(TakeHeard(), "down up begin270 drag330 end ");
}

TEST_F(PointerTest, WhateverKeepsATapFromAButtonIsKnownToTheProbe)
{
    auto& canvas = _panel.AddComponent<Canvas>();
    auto& group = _panel.AddComponent<CanvasGroup>();
    _panel.AddComponent<RectMask>();
    GameObject& cover = AddBlocker(_root, "Cover").Host();
    cover.SetActive(false);
    // Each entry puts one obstacle in the way when given true and takes it away when given false.
    // It must undo itself fully, since the next obstacle is tested on the same button.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"not interactable", [&](bool is) { _button.SetInteractable(!is); }},
        {"group not interactable", [&](bool is) { group.SetInteractable(!is); }},
        {"group lets presses through", [&](bool is) { group.SetBlocksRaycasts(!is); }},
        {"canvas disabled", [&](bool is) { canvas.SetEnabled(!is); }},
        {"scaled to nothing", [&](bool is) { _button.Host().SetLocalScale(is ? 0.0f : 1.0f); }},
        {"masked", [&](bool is) { RectTransform::Of(_panel).SetSize(is ? Vector2(0) : Vector2(1000)); }},
        {"covered", [&](bool is) { cover.SetActive(is); }}};
    for (const auto& [name, set] : obstacles) {
        for (const bool isInTheWay : {true, false}) {
            set(isInTheWay);
            Tap(MIDDLE);
            // Only the click is compared, because some obstacles may still let other events
            // through.
            EXPECT_EQ(TakeHeard().ends_with("click "), !isInTheWay) << name;
            EXPECT_EQ(CanvasProbe::FindTappable("GO").has_value(), !isInTheWay) << name;
        }
    }

    // The cover hides the button again, until a higher sorting order lifts the panel's canvas
    // above it.
    cover.SetActive(true);
    canvas.SetSortingOrder(1);
    // Found here by its object's name, and above by its text, in both cases without the colour
    // tag.
    ASSERT_TRUE(CanvasProbe::Tap("Play"));
    Step(2);
    EXPECT_EQ(TakeHeard(), "down up click ");
    EXPECT_THAT(CanvasProbe::VisibleTexts(), testing::ElementsAre("GO"));
    group.SetAlpha(0);
    EXPECT_THAT(CanvasProbe::VisibleTexts(), testing::IsEmpty());
}

TEST_F(PointerTest, TogglesAndSlidersReportOnlyChanges)
{
    // Centred at (100, 100) units with a side of 200, so it covers the first 100 pixels each way
    // and a tap at (50, 50) hits its middle.
    GameObject& box = AddRect(_root, "Toggle", Place::At(Anchor::BottomLeft, {100, 100}, {200, 200})).Host();
    GameObject& mark = AddRect(box, "Mark").Host();
    auto& toggle = box.AddComponent<Toggle>({.checkmark = mark});
    toggle.OnValueChanged.Subscribe(this, [this](bool isOn) { _heard += isOn ? "on " : "off "; });
    Slider& slider = AddSlider(_root, "Slider", Place::Row(1, -100, 80, 40), 10, 20, Color::White);
    slider.OnValueChanged.Subscribe(this, [this](float value) { _heard += fmt::format("{:.1f} ", value); });

    EXPECT_FALSE(mark.IsActiveSelf());
    Tap({50, 50});
    // The tap has turned it on already, so this changes nothing and reports nothing.
    toggle.SetOn(true);
    EXPECT_TRUE(mark.IsActiveSelf());
    // The handle travels from pixel 20 to 520. At 145 it is a quarter of the way, which gives 10 +
    // 0.25 * 10 = 12.5, and at 540 it stops at the end with 20.
    Swipe({145, 910}, {540, 100});
    // Clamped to 20, which the slider has already, so there is no report.
    slider.SetValue(99);
    EXPECT_EQ(TakeHeard(), "on 12.5 20.0 ");
    EXPECT_NEAR(slider.Host().Require("Handle").Position().x, 520, 1e-3f);
}

} // namespace
} // namespace engine
