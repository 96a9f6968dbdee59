#include "content/creatures/Gaze.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"

namespace content {

namespace {

/// The cosine of the widest angle from which eyes that look ahead are seen well.
constexpr float IN_FRONT = 0.35f;

} // namespace

void Gaze::OnUpdate()
{
    if (const engine::Camera* camera = engine::Camera::Main())
        _wiring.animator->SetBool("LooksUp",
                                  engine::Dot(_wiring.face->Forward(), -camera->Host().Forward()) < IN_FRONT);
}

} // namespace content
