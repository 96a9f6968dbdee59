#pragma once

#include "engine/scene/Component.h"
#include "game/creature/sensors/IGate.h"

namespace engine {
class Text;
}

namespace game {

class DisableWithScale;
class ScaleTrigger;

/// A gate on the track: changes the level of the first creature that runs through it, by its object's ScaleTrigger.
class TriggersSequence : public engine::Component, public IGate {
public:
    struct Wiring {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Text> levelText;
    };
    explicit TriggersSequence(Wiring wiring) : _wiring(wiring) {}

    void Execute(CreatureLevel& level) override;
    bool IsNegateEffect() const override;

private:
    void OnCreate() override;

    Wiring _wiring;
    engine::Ref<DisableWithScale> _disableWithScale;
    engine::Ref<ScaleTrigger> _scaleTrigger;
};

} // namespace game
