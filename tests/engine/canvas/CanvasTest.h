#pragma once

#include "engine/canvas/CanvasBuilder.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace test {

/// A canvas of 1080 x 1920 units on a screen of 540 x 960 pixels.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { engine::MakeScreenCanvas(_root); }

    static void Swipe(engine::Vector2 from, engine::Vector2 to)
    {
        engine::Input::Press(from);
        engine::Input::Move(to);
        Step(2);
        engine::Input::Release();
        Step();
    }
    static void Tap(engine::Vector2 point) { Swipe(point, point); }

    engine::GameObject& _root = engine::GameObject::Create("Canvas");
};

} // namespace test
