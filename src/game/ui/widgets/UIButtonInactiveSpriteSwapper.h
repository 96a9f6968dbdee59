#pragma once

#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

namespace engine {
class Button;
}

namespace game {

/// Swaps sprites whenever the button on its object becomes usable or unusable.
class UIButtonInactiveSpriteSwapper final : public engine::Component {
public:
    struct Wiring {
        std::vector<ActiveImage> activeImages;
    };
    explicit UIButtonInactiveSpriteSwapper(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    Wiring _wiring;
    engine::Ref<engine::Button> _button;
    bool _wasInteractable = true;
};

} // namespace game
