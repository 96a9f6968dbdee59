/*
 * Ties a coin text to a scale tween. The wiring names the text, the object to bounce and the size
 * and pace of the bounce, while the start scale, the tween and the subscriptions are kept between
 * the component's callbacks.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

/// The coin balance during the pillars finish, which bounces at every change.
class MoneyBar final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> moneyText;
        engine::Ref<engine::GameObject> bounceTarget;
        bool shouldBounce = true;
        float maxScale = 1.2f;
        // At the default, a bounce out and back takes 0.16 seconds.
        float duration = 0.08f; ///< Seconds each way.
        engine::Ease ease = engine::Ease::OutSine;
    };
    explicit MoneyBar(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyChanged_Handler();
    void WriteBalance();

    Wiring _wiring;
    engine::Vector3 _startScale;
    engine::Tween _bounce;
    engine::Subscriptions _subscriptions;
};

} // namespace game
