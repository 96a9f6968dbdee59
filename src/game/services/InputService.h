#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/services/IInputService.h"

namespace engine {
struct PointerEventData;
}

namespace game {

class ICoroutineRunnerService;

/// What both modes' input shares: while it is on, it accepts one finger at a time from a touch area.
class InputServiceBase : public engine::Object, public IInputService {
public:
    explicit InputServiceBase(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    bool IsMoving() const override { return _isPointerHandled; }
    bool IsActive() const override { return _isActive; }
    /// Replaces the touch area listened to.
    void SetInputHandler(InputHandler& inputHandler) override;
    void ReleaseInput() override;
    /// Switching off also lets go of the finger.
    void EnableInput(bool isActive) override;

protected:
    virtual void OnTouchStart(const engine::PointerEventData& pointer) = 0;
    /// Right after OnTouchStart, and then once per step while the finger is held.
    virtual void OnTouch() = 0;
    /// The finger was lifted, or the input switched off with or without one.
    virtual void OnTouchEnd() = 0;

private:
    void OnDown_Handler(const engine::PointerEventData& pointer);
    void OnUp_Handler();
    void EndTouch();
    engine::Routine Hold();

    ICoroutineRunnerService& _coroutineRunner;
    engine::Ref<InputHandler> _inputHandler;
    engine::RoutineHandle _touchHoldCoroutine;
    bool _isActive = false;
    bool _isPointerHandled = false;
    engine::Subscriptions _subscriptions;
};

/// The running mode's steering. Smoothed, x is the finger's movement over the last step as a share of the screen's
/// width, and z is 1 while it is held.
class InputService : public InputServiceBase {
public:
    using InputServiceBase::InputServiceBase;

    engine::Vector3 InputVector() override;
    void EnableInput(bool isActive) override;

private:
    void OnTouchStart(const engine::PointerEventData& pointer) override;
    void OnTouch() override;
    void OnTouchEnd() override;

    engine::Vector3 _screenInput; ///< x is the finger's, in pixels.
    float _oldXPosition = 0;
    engine::Vector3 _previousWorldInput;
};

} // namespace game
