/*
 * Declares a component that holds a reference to a button and keeps its subscriptions from being
 * enabled until being disabled.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// Opens the settings popup.
class SettingsButton final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Button> button;
    };
    explicit SettingsButton(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
