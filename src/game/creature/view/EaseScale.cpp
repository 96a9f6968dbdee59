/*
 * Runs as a routine that takes one step a frame, and checks after each wait that the object still
 * exists.
 */
#include "game/creature/view/EaseScale.h"

#include "engine/core/Time.h"

namespace game {

engine::Routine EaseScale(engine::Ref<engine::GameObject> object, engine::Vector3 target, float speed,
                          engine::Curve curve)
{
    const engine::Vector3 start = object->LocalScale();
    for (float t = 0; t <= 1 && object;) {
        t += engine::Time::DeltaTime() * speed;
        object->SetLocalScale(engine::Lerp(start, target, t * curve.Evaluate(t)));
        co_await engine::EndOfFrame();
    }
    // The curve need not end at 1, so the exact target is written last.
    if (object)
        object->SetLocalScale(target);
}

} // namespace game
