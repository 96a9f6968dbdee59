#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace game {

/// Flips the vibration setting at every change of its toggle, whatever the toggle's value.
class UIVibroButton final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Toggle> toggle;
    };
    explicit UIVibroButton(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
