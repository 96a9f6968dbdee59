/*
 * Turns presses on a touch area into a steering vector. An accepted press starts the Hold routine,
 * which calls OnTouch each frame until EndTouch stops it, and InputVector reads what those calls
 * left behind. Lifting the finger and switching the input off both end in EndTouch.
 */
#include "game/services/InputService.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/common/CustomDebug.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/services/InputHandler.h"

namespace game {

void InputServiceBase::SetInputHandler(InputHandler& inputHandler)
{
    // Without this, a second touch area would be added to the first and both would be heard.
    ReleaseInput();
    _inputHandler = inputHandler;
    _subscriptions.Add(inputHandler.OnDown.Subscribe(this, &InputServiceBase::OnDown_Handler));
    _subscriptions.Add(inputHandler.OnUp.Subscribe(this, &InputServiceBase::OnUp_Handler));
}

void InputServiceBase::ReleaseInput()
{
    _subscriptions.Clear();
}

void InputServiceBase::EnableInput(bool isActive)
{
    CustomDebug::Log("[INPUT] Input is: {}", isActive);
    _isActive = isActive;
    // The finger's lifting will not be seen, and the next finger must not have to wait for it.
    if (!isActive)
        EndTouch();
}

void InputServiceBase::OnDown_Handler(const engine::PointerEventData& pointer)
{
    // A second finger is ignored until the first touch has ended.
    if (!_isActive || _isPointerHandled)
        return;
    _isPointerHandled = true;
    OnTouchStart(pointer);
    _touchHoldCoroutine = _coroutineRunner.StartCoroutine(Hold());
}

void InputServiceBase::OnUp_Handler()
{
    if (_isActive)
        EndTouch();
}

void InputServiceBase::EndTouch()
{
    _isPointerHandled = false;
    _touchHoldCoroutine.Stop();
    OnTouchEnd();
}

engine::Routine InputServiceBase::Hold()
{
    for (;;) {
        OnTouch();
        co_await engine::NextFrame();
    }
}

engine::Vector3 InputService::InputVector()
{
    constexpr float SMOOTHING = 0.3f;
    // The width is not kept, since a window can be resized.
    const engine::Vector3 target((_screenInput.x - _oldXPosition) / engine::Screen::Size().x, 0, _screenInput.z);
    // Each read covers 30% of the remaining way: with z held at 1, the reads give 0.3, then 0.51.
    _previousWorldInput = engine::Lerp(_previousWorldInput, target, SMOOTHING);
    return _previousWorldInput;
}

void InputService::EnableInput(bool isActive)
{
    InputServiceBase::EnableInput(isActive);
    // The smoothed vector would otherwise carry the old movement into the next time the input is
    // on.
    if (!isActive)
        _previousWorldInput = engine::Vec::Zero;
}

void InputService::OnTouchStart(const engine::PointerEventData& pointer)
{
    _screenInput = {pointer.position.x, 0, 1};
}

void InputService::OnTouch()
{
    // On the first call this is the press position, so movement is measured from there and not
    // from 0.
    _oldXPosition = _screenInput.x;
    if (engine::Input::TouchCount() > 0)
        _screenInput.x = engine::Input::Touches().front().position.x;
}

void InputService::OnTouchEnd()
{
    _screenInput = engine::Vec::Zero;
    _oldXPosition = 0;
}

} // namespace game
