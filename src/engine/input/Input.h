#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Math.h"

#include <span>

namespace engine {

/// Letters, digits and the first three have their ASCII codes (lower case).
ENGINE_ENUM(Key, None = 0, Return = 13, Escape = 27, Space = 32, Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5,
            Digit6, Digit7, Digit8, Digit9, A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X,
            Y, Z, Left = 256, Right, Up, Down);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one step. It is listed from the step in which it began to the one in which it ended.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; ///< Screen pixels.
    Vector2 delta;    ///< Since the last step.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Fingers and keys as they stand during this step. The mouse is finger 0.
class Input {
public:
    /// In the order in which they began.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    static bool IsKeyHeld(Key key);
    /// True only in the step in which the key went down.
    static bool WasKeyPressed(Key key);

    // The window and playtests feed these. They queue up for the next step, and a finger changes its phase at most
    // once a step, so even the quickest tap is seen beginning and then ending.

    static void Press(Vector2 position, int fingerId = 0);
    /// Ignored for a finger that is not down.
    static void Move(Vector2 position, int fingerId = 0);
    static void Release(int fingerId = 0);
    /// Lifts every finger without a tap, and every key.
    static void CancelAll();
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

private:
    friend class Loop;
    static void Step();
};

} // namespace engine
