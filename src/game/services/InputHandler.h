/*
 * Passes presses and lifts on to whoever has subscribed, without filtering them; InputServiceBase
 * listens to both events and decides there whether a press is accepted.
 */
#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/core/Event.h"

namespace game {

/// A touch area: relays the presses on its rectangle.
class InputHandler : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event<const engine::PointerEventData&> OnDown;
    engine::Event<const engine::PointerEventData&> OnUp;

    void OnPointerDown(const engine::PointerEventData& eventData) override { OnDown.Raise(eventData); }
    void OnPointerUp(const engine::PointerEventData& eventData) override { OnUp.Raise(eventData); }
};

} // namespace game
