#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

/// The hint that points at the arena's button once it is open. It hides whenever its object is enabled or disabled.
class EnterMetaTutorialLabel final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> fadeBackground;
        float fadeOpacity = 0.6f;
        engine::Ref<engine::RectTransform> tutorialLabel;
    };
    explicit EnterMetaTutorialLabel(Wiring wiring) : _wiring(wiring) {}

    void Show();
    void Hide();

private:
    void OnEnable() override { Hide(); }
    void OnDisable() override { Hide(); }

    Wiring _wiring;
};

} // namespace game
