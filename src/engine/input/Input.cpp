/*
 * Turns finger and key events into a state that holds still for a whole step. Finger events wait
 * in a queue until Step applies them in order, stopping at the first that must wait. Held keys
 * change at once, while key presses pass through a second list that Step makes current for one
 * step.
 */
#include "engine/input/Input.h"

#include <vector>

namespace engine {

namespace {

struct FingerEvent {
    TouchPhase phase;
    int fingerId = 0;
    Vector2 position;
};

std::vector<FingerEvent> queue;
std::vector<Touch> touches;
std::vector<Key> heldKeys;
std::vector<Key> pressedKeys;
std::vector<Key> queuedKeys;

/// False when the event has to wait for the next step.
bool Apply(const FingerEvent& event)
{
    if (event.phase == TouchPhase::Canceled) {
        // A finger that began in this step must be seen as begun before it is canceled.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0)
            return false;
        for (Touch& touch : touches)
            if (!touch.IsLifted())
                touch.phase = TouchPhase::Canceled;
        return true;
    }

    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began)
            touches.push_back({.fingerId = event.fingerId, .position = event.position});
        // A move or release of an unlisted finger is used up without effect.
        return true;
    }
    // A lifted finger stays listed until the next Step, so a new press with the same id waits for
    // that too.
    if (touch->phase == TouchPhase::Began || touch->IsLifted())
        return false;

    if (event.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one step add up: from x 0 to 3 to 5 gives a delta of 5.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

} // namespace

std::span<const Touch> Input::Touches()
{
    return touches;
}

bool Input::IsKeyHeld(Key key)
{
    return std::ranges::count(heldKeys, key) > 0;
}

bool Input::WasKeyPressed(Key key)
{
    return std::ranges::count(pressedKeys, key) > 0;
}

void Input::Press(Vector2 position, int fingerId)
{
    queue.push_back({TouchPhase::Began, fingerId, position});
}

void Input::Move(Vector2 position, int fingerId)
{
    queue.push_back({TouchPhase::Moved, fingerId, position});
}

void Input::Release(int fingerId)
{
    queue.push_back({TouchPhase::Ended, fingerId});
}

void Input::CancelAll()
{
    queue.push_back({TouchPhase::Canceled});
    heldKeys.clear();
}

void Input::PressKey(Key key)
{
    // Ignores the repeats of a key that is already down.
    if (IsKeyHeld(key))
        return;
    heldKeys.push_back(key);
    queuedKeys.push_back(key);
}

void Input::ReleaseKey(Key key)
{
    // A press already queued is still reported in the next step.
    std::erase(heldKeys, key);
}

void Input::Step()
{
    pressedKeys.swap(queuedKeys);
    queuedKeys.clear();

    // Must come before the loop, which would turn lifted fingers stationary.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    auto next = queue.begin();
    // One refused event also holds back the later ones of other fingers, which keeps the order of
    // arrival.
    while (next != queue.end() && Apply(*next))
        ++next;
    queue.erase(queue.begin(), next);
}

} // namespace engine
