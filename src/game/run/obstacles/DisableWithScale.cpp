/*
 * Runs one scale tween per wired object, all at the same time, each deactivating its object on
 * completion.
 */
#include "game/run/obstacles/DisableWithScale.h"

namespace game {

void DisableWithScale::StartScale()
{
    // An unscaled axis keeps its present value: with only y going to 0, (2, 3, 4) becomes (2, 0,
    // 4).
    const auto target = [](AxisScaleSettings axis, float current) {
        return axis.ShouldScale ? axis.AxisValue : current;
    };
    _sequence = engine::Sequence(this);
    for (engine::GameObject* object : _wiring.objectsToScale) {
        const engine::Vector3 now = object->WorldScale();
        const engine::Vector3 scale(target(_wiring.xScale, now.x), target(_wiring.yScale, now.y),
                                    target(_wiring.zScale, now.z));
        _sequence.Insert(0, engine::Tween::Scale(*object, scale, _wiring.scaleDuration)
                                .SetEase(_wiring.animationCurve)
                                .OnComplete(object, [object] { object->SetActive(false); }));
    }
}

} // namespace game
