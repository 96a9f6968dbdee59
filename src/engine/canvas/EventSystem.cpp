/*
 * Turns each step's touches into pointer events. A new touch adds an entry that fixes which object
 * hears the press and which hears the drag; later movement and lifting are reported to those two,
 * not to whatever lies under the finger by then, and lifting erases the entry. The Return key goes
 * round all this and clicks the selected object directly.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr float POINTS_PER_INCH = 160;

/// A finger that is down.
struct Pointer {
    PointerEventData data;
    // Null when nothing took the press, and again once a drag on another object has ended it.
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool isOverPressed = true;
    bool isDragging = false;
};

std::vector<Pointer> pointers;
Ref<EventSystem> current;
Ref<GameObject> selected;

// Climbs from the object through its parents until one has an enabled component with at least one
// of the given interfaces. Null in gives null out.
template<class... Handlers>
GameObject* NearestWith(GameObject* object)
{
    for (; object; object = object->Parent())
        for (Component* component : object->Components())
            if (component->IsEnabled() && (dynamic_cast<Handlers*>(component) || ...))
                return object;
    return nullptr;
}

// Handling only drags or exits does not make an object a press target.
GameObject* PressTargetOf(GameObject* hit)
{
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

template<class Handler>
void Send(GameObject* object, void (Handler::*method)(const PointerEventData&), const PointerEventData& data)
{
    if (!object)
        return;
    // A handler may add or remove components.
    const std::vector<Ref<Component>> components(object->Components().begin(), object->Components().end());
    // Whether a component is enabled is tested just before its own call, so one that an earlier
    // handler disables hears nothing. A null reference fails the cast and is skipped.
    for (const Ref<Component>& component : components)
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsEnabled())
            Guarded([&] { (handler->*method)(data); });
}

void Press(Pointer& pointer)
{
    GameObject* hit = EventSystem::Raycast(pointer.data.position);
    pointer.pressed = PressTargetOf(hit);
    // Sought separately from the press: on a button inside a draggable list, the button is pressed
    // and the list dragged.
    pointer.dragged = NearestWith<IDragHandler>(hit);
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.data);
}

void Move(Pointer& pointer, float dragThreshold)
{
    const PointerEventData& data = pointer.data;
    if (pointer.pressed) {
        const auto* rect = pointer.pressed->GetComponent<RectTransform>();
        const bool isOver = !rect || rect->ContainsScreenPoint(data.position);
        // Only the step from over to off sends the exit; sliding back rearms it.
        if (std::exchange(pointer.isOverPressed, isOver) && !isOver)
            Send(pointer.pressed, &IPointerExitHandler::OnPointerExit, data);
    }

    if (!pointer.dragged || !pointer.dragged->IsActiveInHierarchy())
        return;
    if (!pointer.isDragging) {
        if (Distance(data.position, data.pressPosition) < dragThreshold)
            return;
        pointer.isDragging = true;
        if (pointer.pressed.Get() != pointer.dragged.Get())
            Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, data);
        // The drag is reported from where the finger went down, however far it has come in one step.
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, {data.pointerId, data.pressPosition, {}, data.pressPosition});
        // The first drag event covers the whole way so far: pressed at x 100 and now at 130, it
        // has a delta of 30, not just this step's share.
        pointer.data.delta = data.position - data.pressPosition;
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, data);
}

void Lift(const Pointer& pointer, bool mayClick)
{
    // Settled before the up is sent, since that handler may hide or move the object under the
    // finger.
    const bool isClick = mayClick && !pointer.isDragging && pointer.pressed &&
                         EventSystem::PressTarget(pointer.data.position) == pointer.pressed.Get();
    Send(pointer.pressed, &IPointerUpHandler::OnPointerUp, pointer.data);
    if (isClick)
        Send(pointer.pressed, &IPointerClickHandler::OnPointerClick, pointer.data);
    if (pointer.isDragging)
        Send(pointer.dragged, &IDragHandler::OnEndDrag, pointer.data);
}

} // namespace

GameObject* EventSystem::Raycast(Vector2 screenPoint)
{
    return CanvasTree::OfScreen().Raycast(screenPoint);
}

GameObject* EventSystem::PressTarget(Vector2 screenPoint)
{
    return PressTargetOf(Raycast(screenPoint));
}

GameObject* EventSystem::Selected()
{
    return selected;
}

void EventSystem::SetSelected(GameObject* object)
{
    selected = object;
}

void EventSystem::Step()
{
    // Without an active, enabled component the defaults apply. A threshold of 10 points is 20
    // pixels on a screen of 320 dots per inch.
    const Wiring tuning = current && current->IsActiveAndEnabled() ? current->_wiring : Wiring();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(pointers.emplace_back(Pointer{{touch.fingerId, touch.position, {}, touch.position}}));
            continue;
        }
        const auto pointer =
            std::ranges::find(pointers, touch.fingerId, [](const Pointer& p) { return p.data.pointerId; });
        pointer->data.position = touch.position;
        pointer->data.delta = touch.delta;
        // Runs before the lift, so a finger that travels far and lifts in one step ends as a drag
        // and not as a click.
        if (touch.delta != Vector2())
            Move(*pointer, tuning.dragThreshold * Screen::Dpi() / POINTS_PER_INCH);
        if (touch.IsLifted()) {
            // A touch that ends in another phase still sends the up, but no click.
            Lift(*pointer, touch.phase == TouchPhase::Ended);
            pointers.erase(pointer);
        }
    }

    if (Input::WasKeyPressed(Key::Return) && selected && selected->IsActiveInHierarchy())
        Send(selected, &IPointerClickHandler::OnPointerClick, {});
}

void EventSystem::OnEnable()
{
    // The component enabled last sets the tuning.
    current = this;
}

} // namespace engine
