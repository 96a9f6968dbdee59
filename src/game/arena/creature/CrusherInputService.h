#pragma once

#include "game/services/InputService.h"

namespace game {

/// The arena's steering: the drag from where the finger came down, in screen pixels as (x, 0, y). It also moves the
/// joystick.
class CrusherInputService final : public InputServiceBase {
public:
    using InputServiceBase::InputServiceBase;

    engine::Vector3 InputVector() override;
    void Dispose() override { EnableInput(false); }

private:
    void OnTouchStart(const engine::PointerEventData& pointer) override;
    void OnTouch() override;
    void OnTouchEnd() override;

    int _fingerId = 0;
    engine::Vector2 _startTouchPosition;
    engine::Vector2 _progressTouchPosition;
};

} // namespace game
