/*
 * Feeds raw input in between steps and reads back what each step reports. Touch events queue up
 * and come out one phase to a step, while a key is "pressed" for a single step and "held" until it
 * is released.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = test::EngineTest;

TEST_F(InputTest, TheQuickestTapsAreSeenPhaseByPhase)
{
    // With no finger down, this move leaves no trace: the first step already reports Began.
    Input::Move({1, 1});
    Input::Press({10, 20});
    Input::Move({13, 20});
    Input::Move({15, 24});
    Input::Release();
    Input::Press({50, 50});
    Input::CancelAll();

    // Both moves fold into the Ended step, whose delta runs from the press: 15 - 10 = 5 and 24 -
    // 20 = 4.
    const std::tuple<TouchPhase, Vector2, Vector2> expected[] = {{TouchPhase::Began, {10, 20}, {}},
                                                                 {TouchPhase::Ended, {15, 24}, {5, 4}},
                                                                 {TouchPhase::Began, {50, 50}, {}},
                                                                 {TouchPhase::Canceled, {50, 50}, {}}};
    for (const auto& step : expected) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(std::tuple(touch.phase, touch.position, touch.delta), step);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AKeyIsPressedForOneStepHoweverItRepeats)
{
    Input::PressKey(Key::A);
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::A));
    Input::PressKey(Key::A);
    Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::A));
    EXPECT_TRUE(Input::IsKeyHeld(Key::A));
    Input::ReleaseKey(Key::A);
    // A release shows at once, without a step.
    EXPECT_FALSE(Input::IsKeyHeld(Key::A));
}

} // namespace
} // namespace engine
