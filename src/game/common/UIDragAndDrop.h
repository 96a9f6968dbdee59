#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace game {

/// Where a swipe leads, which is opposite to the finger's movement: dragging to the left shows what lies to the right.
ENGINE_ENUM(SwipeDirection, None, Left, Right, Up, Down);

/// Reports at most one swipe for each drag on its rectangle.
class UIDragAndDrop : public engine::Component, public engine::IDragHandler {
public:
    struct Wiring {
        float horizontalThreshhold = 150; ///< Screen pixels.
        float verticalThreshhold = 120;
    };
    UIDragAndDrop() = default;
    explicit UIDragAndDrop(Wiring wiring) : _wiring(wiring) {}

    engine::Event<SwipeDirection> OnActionSwipe;

    void ActiveSwipe(bool isActive) { _activeInput = isActive; }
    /// The present drag reports nothing any more.
    void DropDrag() { _isDrag = false; }

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    SwipeDirection Evaluate(engine::Vector2 travel) const;

    Wiring _wiring;
    engine::Vector2 _startPosition;
    bool _isDrag = false;
    bool _activeInput = true;
};

} // namespace game
