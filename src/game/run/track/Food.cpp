/*
 * Supplies the bulge that runs through the eater, and swaps the food's model for its effect once
 * eaten.
 */
#include "game/run/track/Food.h"

#include "engine/physics/Collider.h"
#include "game/common/MathHelper.h"
#include "game/creature/model/NodesScaleEffect.h"

namespace game {

std::shared_ptr<INodesScaleEffect> Food::GetScaleEffect(float snakeLength, int snakeLevel) const
{
    const float speed = MathHelper::Remap(float(_wiring.minLevel), float(_wiring.maxLevel), _wiring.effectSpeedMin,
                                          _wiring.effectSpeedMax, float(snakeLevel));
    // Dividing by the length turns units a second into body lengths a second: a speed of 12 on a
    // length of 4 gives 3. The length must not be 0.
    return std::make_shared<NodesScaleEffect>(speed / snakeLength, _wiring.maxEffectScale, _wiring.effectDistance);
}

void Food::DisableModelAndPlayEffect()
{
    // The object stays in the level, so its collider goes off to keep it from being touched again.
    _wiring.collider->SetEnabled(false);
    _wiring.model->SetActive(false);
    _wiring.effect->SetActive(true);
}

void Food::AutofillDependencies()
{
    _wiring.model = Host().Child(0);
    _wiring.effect = Host().Child(1);
    _wiring.collider = GetComponent<engine::Collider>();
}

void Food::OnEnable()
{
    _wiring.collider->SetEnabled(true);
}

void Food::OnDisable()
{
    _wiring.collider->SetEnabled(false);
}

} // namespace game
