#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

namespace game {

/// The look of the vibration switch, on the toggle's object and built as off. A UIVibroButton changes the setting.
class SwitchToggle final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> handle; ///< A child of the background's image. On, its position is mirrored.
        engine::Color backgroundActiveColor;
        engine::Color handleActiveColor;
    };
    explicit SwitchToggle(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnSwitch_Handler(bool isOn);

    Wiring _wiring;
    engine::Ref<engine::Image> _background;
    engine::Vector2 _handlePosition;
    engine::Color _backgroundDefaultColor;
    engine::Color _handleDefaultColor;
};

} // namespace game
