/*
 * Checks steering and slow motion step by step against exact numbers. The steering fixture
 * attaches and enables the input, then feeds it simulated touches and reads the vector after each
 * step. The slow-motion tests watch the global time scale, which the time service moves towards a
 * target and has to restore when it is disposed.
 */
#include "engine/input/Input.h"
#include "game/GameTest.h"
#include "game/services/GameObjectsService.h"
#include "game/services/InputService.h"
#include "game/services/TimeService.h"

namespace game {
namespace {

using engine::Input;
using engine::Time;
using engine::Vector3;

class Steering : public test::ServiceTest {
protected:
    Steering()
    {
        _input.SetInputHandler(_gameObjects.GetInputHandler());
        _input.EnableInput(true);
    }

    Vector3 StepAndRead()
    {
        Step();
        return _input.InputVector();
    }

    // Declared before the input and so created first; the constructor body then connects the two.
    GameObjectsService& _gameObjects = Add<GameObjectsService>(_resources);
    IInputService& _input = Add<InputService, IInputService>(_runner);
};

TEST_F(Steering, IsTheFingersSmoothedTravelAsAShareOfTheScreen)
{
    Input::Press({100, 300});
    // Each step covers 30% of the way to the target: forward goes from 0 towards 1 and reaches
    // 0.3.
    EXPECT_VECTOR_NEAR(StepAndRead(), Vector3(0, 0, 0.3f), 1e-5f);
    Input::Move({127, 500});
    // 27 pixels are 0.05 of a width of 540, and 30% of that is 0.015. Forward becomes 0.3 + 0.3 *
    // 0.7 = 0.51. The vertical travel has no effect.
    EXPECT_VECTOR_NEAR(StepAndRead(), Vector3(0.015f, 0, 0.51f), 1e-5f);
    Input::Release();
    // After the release the target is zero, so 70% of each value remains.
    EXPECT_VECTOR_NEAR(StepAndRead(), Vector3(0.0105f, 0, 0.357f), 1e-5f);
    EXPECT_FALSE(_input.IsMoving());
}

TEST_F(Steering, AFingerLiftedWhileTheInputWasOffDoesNotBlockTheNext)
{
    Input::Press({100, 300});
    StepAndRead();
    _input.EnableInput(false);
    EXPECT_EQ(_input.InputVector(), engine::Vec::Zero);
    Input::Release();
    Step();

    _input.EnableInput(true);
    Input::Press({300, 300});
    Step();
    Input::Move({354, 300});
    // Travel counts from the new press at 300: 54 / 540 * 0.3 = 0.03. A start kept from the old
    // touch at 100 would give far more.
    EXPECT_NEAR(StepAndRead().x, 0.03f, 1e-5f);
}

TEST_F(Steering, OneReleaseUndoesAnyNumberOfAttachments)
{
    // The constructor has attached the handler once already, so this is the second attachment
    // before the single release.
    _input.SetInputHandler(_gameObjects.GetInputHandler());
    _input.ReleaseInput();
    Input::Press({100, 300});
    EXPECT_EQ(StepAndRead(), engine::Vec::Zero);
}

using SlowMotion = test::ServiceTest;

TEST_F(SlowMotion, TransitionsTakeRealTimeAndEndExactlyOnTheirTarget)
{
    _resources.GetGameConfig().TimeConfig = {.SlowMotionTimeScale = 0.01f, .SlowMotionTransitionSpeed = 1.7f};
    ITimeService& time = Add<TimeService, ITimeService>(_runner, _resources);
    time.SetSlowMotion();
    StepSeconds(0.3);
    // 0.3 real seconds at 1.7 per second take off 0.51. Were the step scaled by the time scale
    // itself, it would slow down more and more on the way.
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.03f);
    StepSeconds(0.35);
    EXPECT_EQ(Time::Scale(), 0.01f);

    float scaleAtCompletion = 0;
    time.SetDefaultTimeScale(7, [&] { scaleAtCompletion = Time::Scale(); });
    StepSeconds(0.2);
    // The scale is recorded inside the callback, so it must have reached exactly 1 before
    // completion is announced.
    EXPECT_EQ(scaleAtCompletion, 1);
}

TEST_F(SlowMotion, ANewTransitionOrTheScenesEndDropsTheOldOne)
{
    ITimeService& time = Add<TimeService, ITimeService>(_runner, _resources);
    time.SetDefaultTimeScale(10, [] { ADD_FAILURE() << "completed"; });
    time.SetSlowMotion(1);
    StepSeconds(0.5);
    EXPECT_LT(Time::Scale(), 1);
    // The time scale is global and would outlast the service. The two steps after this show that
    // no leftover transition lowers it again.
    time.Dispose();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace game
