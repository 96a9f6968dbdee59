#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class CreatureLevel;
class DisableWithScale;
class ScaleTrigger;

/// A gate on the track: changes the level of the first creature that runs through it, by its object's ScaleTrigger.
class TriggersSequence : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Text> levelText;
    };
    explicit TriggersSequence(Wiring wiring) : _wiring(wiring) {}

    void Execute(CreatureLevel& level);
    /// Whether the gate lowers the level.
    bool IsNegateEffect() const;

private:
    void OnCreate() override;

    Wiring _wiring;
    engine::Ref<DisableWithScale> _disableWithScale;
    engine::Ref<ScaleTrigger> _scaleTrigger;
};

} // namespace game
