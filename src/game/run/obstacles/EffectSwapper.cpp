/*
 * Compares the root's z angle with the last one on every update, and swaps the effects when the
 * direction changes.
 */
#include "game/run/obstacles/EffectSwapper.h"

namespace game {

void EffectSwapper::OnStart()
{
    _previousRotationZ = Host().EulerAngles().z;
}

void EffectSwapper::OnUpdate()
{
    const float rotationZ = _wiring.root->EulerAngles().z;
    // An unchanged angle counts as left.
    const bool isRight = _previousRotationZ > rotationZ;
    _previousRotationZ = rotationZ;

    engine::GameObject& wanted = isRight ? *_wiring.right : *_wiring.left;
    if (wanted.IsActiveSelf())
        return;
    wanted.SetActive(true);
    (isRight ? _wiring.left : _wiring.right)->SetActive(false);
}

} // namespace game
