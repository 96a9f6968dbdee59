#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the frame rate in the Text beside it.
class FrameRateCounter : public engine::Component {
public:
    struct Wiring {
        float refreshRate = 0.5f; ///< Seconds.
    };
    explicit FrameRateCounter(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    void OnUpdate() override;

    Wiring _wiring;
    engine::Ref<engine::Text> _text;
    double _timer = 0;
};

} // namespace game
