#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

/// Lets a "+N" coin label rise from the creature.
class MoneyEmitter : public engine::Component {
public:
    struct Wiring {
        engine::Template moneyPlane; ///< Carries a MoneyEffectsController.
    };
    explicit MoneyEmitter(Wiring wiring) : _wiring(std::move(wiring)) {}

    void EmitMoney(engine::GameObject& spawnRoot) const { _wiring.moneyPlane.Instantiate(&spawnRoot); }

private:
    Wiring _wiring;
};

} // namespace game
