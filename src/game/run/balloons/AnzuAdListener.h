#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vendors {
class AdTexture;
}

namespace game {

/// Writes what an advertising texture does to the log.
class AnzuAdListener : public engine::Component {
public:
    struct Wiring {
        engine::Ref<vendors::AdTexture> animatedTexture;
    };
    explicit AnzuAdListener(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
