#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The finger that swings from side to side to show how to steer.
class UITutorialFinger final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> finger;
        float speed = 3;      ///< Radians per second.
        float distance = 150; ///< Canvas units to each side.
    };
    explicit UITutorialFinger(Wiring wiring) : _wiring(wiring) {}

private:
    void OnUpdate() override;

    Wiring _wiring;
};

} // namespace game
