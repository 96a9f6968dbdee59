#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The label of the coins that a pillar paid: it pops up, rises, fades and destroys itself.
class MoneyEffectsController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> moneyText;
        engine::Ref<engine::RectTransform> uiRoot;
        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Vector3 fromOffset; ///< Subtracted from the root's place.
        engine::Vector3 toOffset;
        float moveDuration = 0.5f;
        float scaleDuration = 0.25f;
        float fadeDuration = 0.2f;
        engine::Ease moveEase = engine::Ease::OutQuad;
        engine::Ease scaleEase = engine::Ease::OutBack;
    };
    explicit MoneyEffectsController(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Wiring _wiring;
    engine::Vector3 _startScale = engine::Vec::One;
};

} // namespace game
