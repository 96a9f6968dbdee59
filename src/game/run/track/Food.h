#pragma once

#include "engine/scene/Component.h"
#include "game/creature/FoodType.h"
#include "game/creature/sensors/IFood.h"

namespace game {

/// A piece of food on the track. Once eaten it stays in the level and shows only its effect.
class Food : public engine::Component, public IFood {
public:
    struct Wiring {
        // The bulge's speed goes from its minimum to its maximum between these levels of the eater.
        int minLevel = 1;
        int maxLevel = 40;
        float effectSpeedMin = 7; ///< Units of length a second.
        float effectSpeedMax = 18;
        float maxEffectScale = 0.5f;
        float effectDistance = 0.2f;
        int levelToAdd = 1;
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::GameObject> effect; ///< Inactive until eaten.
        engine::Ref<engine::Collider> collider;
    };
    explicit Food(Wiring wiring) : _wiring(wiring) {}

    int LevelToAdd() const override { return _wiring.levelToAdd; }
    std::shared_ptr<INodesScaleEffect> GetScaleEffect(float snakeLength, int snakeLevel) const override;
    void DisableModelAndPlayEffect() override;

    /// For authoring: takes the model and the effect from the first two children, and the object's own collider.
    void AutofillDependencies();

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
};

} // namespace game
