/*
 * Shows two labels over the creature. The plus label is instantiated for each gain and animated by
 * a coroutine of its own, so several can be in the air together, and each destroys its object at
 * the end. The overweight label is a single object, switched on or off whenever the bones change.
 */
#include "game/arena/creature/CrusherCreatureLabels.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/common/MathHelper.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"

#include <fmt/format.h>

namespace game {

void CrusherPlusCurrencyLabel::SpawnLabel(int amount, float scaleMultiplier)
{
    engine::GameObject& label = _wiring.label.Instantiate(&Host());
    // With the default limits of 1 and 4, a creature of width 2.5 is halfway, so the label is 1.5
    // times its template's size.
    label.SetLocalScale(label.LocalScale() *
                        MathHelper::Remap(_wiring.minMultiplier, _wiring.maxMultiplier, 1, 2, scaleMultiplier));
    label.GetComponentInChildren<engine::Text>()->SetText(fmt::format("+{}", amount));
    StartCoroutine(Rise(label));
}

engine::Routine CrusherPlusCurrencyLabel::Rise(engine::Ref<engine::GameObject> label)
{
    const engine::Vector3 start = label->LocalPosition();
    const std::vector<engine::Ref<engine::Graphic>> graphics = label->GetComponentsInChildren<engine::Graphic>();
    for (float t = 0; t < _wiring.moveTime;) {
        t += engine::Time::DeltaTime();
        const float progress = engine::Clamp01(t / _wiring.moveTime);
        label->SetLocalPosition(start + engine::Vec::Up * _wiring.moveHeight * progress);
        // Alpha follows half a sine wave: about 0.71 at a quarter of the time, 1 at the middle and
        // 0 at the end, so the label has faded out before it is destroyed.
        for (engine::Graphic* graphic : graphics)
            graphic->SetAlpha(std::sin(engine::PI * progress));
        co_await engine::EndOfFrame();
    }
    label->Destroy();
}

void CrusherSnakeOverweightLabel::OnCreate()
{
    // Set once here, since the event tells only of later changes.
    _label->SetActive(CrusherUpgradesConfig::IsOverweight());
    TinyPlayerData::OnAnyCurrencyChanged.Subscribe(this, &CrusherSnakeOverweightLabel::OnAnyCurrencyChanged_Handler);
}

void CrusherSnakeOverweightLabel::OnAnyCurrencyChanged_Handler(CurrencyType type, int) const
{
    if (type == CurrencyType::Bones)
        _label->SetActive(CrusherUpgradesConfig::IsOverweight());
}

} // namespace game
