#pragma once

// What floats over the arena's creature.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

enum class CurrencyType;

/// Sends up a "+N" that fades in and out as it rises.
class CrusherPlusCurrencyLabel : public engine::Component {
public:
    struct Wiring {
        engine::Template label; ///< Holds a text and an image.
        float moveTime = 1;     ///< Seconds.
        float moveHeight = 1;
        // Between these widths of the creature the label grows to twice its size.
        float minMultiplier = 1;
        float maxMultiplier = 4;
    };
    explicit CrusherPlusCurrencyLabel(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SpawnLabel(int amount, float scaleMultiplier);

private:
    engine::Routine Rise(engine::Ref<engine::GameObject> label);

    Wiring _wiring;
};

/// Shows a label while the creature can carry no more.
class CrusherSnakeOverweightLabel : public engine::Component {
public:
    explicit CrusherSnakeOverweightLabel(engine::GameObject& label) : _label(label) {}

private:
    void OnCreate() override;
    void OnAnyCurrencyChanged_Handler(CurrencyType type, int amount) const;

    engine::Ref<engine::GameObject> _label;
};

} // namespace game
