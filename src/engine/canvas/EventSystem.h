#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// One finger, as the pointer handlers see it. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta; ///< Since the last step.
    Vector2 pressPosition;
};

/// Base of the pointer interfaces. The rectangle of an object with an enabled handler takes presses, and an event goes
/// to the nearest object, from the one that was hit upward, that handles its kind.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Heard by the object that took the press, wherever the finger is by then, and even if it has been hidden since.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Heard when the finger slides off the object that took the press.
class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

/// Heard after the up, when the finger is lifted over the object that took the press.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// A drag that begins on a button inside the dragged object ends that button's press, without a click.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}
};

/// Turns the touches into pointer events on the screen canvases, at the start of each step. The events flow with or
/// without this component; an enabled one sets how they are read.
class EventSystem final : public Component {
public:
    struct Wiring {
        float dragThreshold = 10; ///< In points, 160 to the inch.
    };
    EventSystem() = default;
    explicit EventSystem(Wiring wiring) : _wiring(wiring) {}

    /// The topmost object that takes presses at this point, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    /// The object whose handlers would hear a press at this point, or null.
    static GameObject* PressTarget(Vector2 screenPoint);

    /// The Return key clicks the selected object.
    static GameObject* Selected();
    static void SetSelected(GameObject* object);

private:
    friend class Loop;
    static void Step();

    void OnEnable() override;

    Wiring _wiring;
};

} // namespace engine
