#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

enum class CurrencyType;

/// Flies currency icons across the screen.
class UIFxController final : public engine::Component {
public:
    struct Wiring {
        engine::Template coinPrefab;
        engine::Template gemsPrefab;
        engine::Template openShopFX; ///< The burst over an item that the shop has just unlocked.
        engine::Ref<engine::GameObject> coinsContainer;
        int particlesCount = 20; ///< Icons per flight.
    };
    explicit UIFxController(Wiring wiring) : _wiring(std::move(wiring)) {}
    static engine::Ref<UIFxController> Instance() { return _instance; }

    /// Scatters icons around one screen position, then flies them to another. The first callback runs when the first
    /// icon lands, the second after the last; either may be empty. A flight outlives the controller, so bind them.
    void TransferCurrency(CurrencyType type, engine::Vector2 startPosition, engine::Vector2 targetPosition,
                          engine::Action onCurrencyReachedTarget, engine::Action onComplete);
    /// The same from `source` to the currency's counter, which counts up when the first icon lands.
    void TransferToCounter(CurrencyType type, const engine::GameObject& source, engine::Action onComplete = {});

    int ParticlesCount() const { return _wiring.particlesCount; }
    const engine::Template& OpenShopFX() const { return _wiring.openShopFX; }

private:
    void OnCreate() override { _instance = this; }

    static inline engine::Ref<UIFxController> _instance;
    Wiring _wiring;
};

} // namespace game
