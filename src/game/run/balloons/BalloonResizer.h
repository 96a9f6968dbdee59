#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vendors {
class AdTexture;
}

namespace game {

/// Inflates a balloon by as much as its ad is narrower than the full width.
class BalloonResizer : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> targetObject;
        engine::Ref<vendors::AdTexture> animatedTexture;
    };
    explicit BalloonResizer(Wiring wiring) : _wiring(wiring) {}

    void Enable();
    /// Also restores the balloon's size.
    void Disable();

private:
    void OnCreate() override;
    void OnPlaybackStarted_Handler();

    Wiring _wiring;
    engine::Vector3 _initTextureScale = engine::Vec::One;
    engine::Vector3 _initTargetObjectScale = engine::Vec::One;
    engine::Subscriptions _subscriptions;
};

} // namespace game
