#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

ENGINE_ENUM(CanvasMessageType, NextLevel);

/// A line of text on a plate that fades in and out once each time it is shown.
class CanvasTextMessage : public engine::Component {
public:
    struct Wiring {
        CanvasMessageType messageType = CanvasMessageType::NextLevel;
        engine::Ref<engine::Image> back;
        engine::Ref<engine::Text> text; ///< Optional.
        float time = 2;                 ///< Seconds that one show lasts.
    };
    explicit CanvasTextMessage(Wiring wiring) : _wiring(std::move(wiring)) {}

    CanvasMessageType MessageType() const { return _wiring.messageType; }
    void Show();
    void ForceHide();

private:
    void OnCreate() override;
    void OnDisable() override { ForceHide(); }

    engine::Routine Fade();
    void SetAlpha(float alpha) const;

    Wiring _wiring;
    float _backA = 1;
};

} // namespace game
