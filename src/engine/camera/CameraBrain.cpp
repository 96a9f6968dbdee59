/*
 * Picks a virtual camera for each live brain and moves the brain's object and output camera to its
 * view, blending after a switch. StepAll updates the virtual cameras first, because Step reads
 * their states.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void CameraBrain::StepAll()
{
    if (Live().empty())
        return;
    for (VirtualCamera* camera : VirtualCamera::Live())
        Guarded([&] { camera->UpdateState(Time::DeltaTime()); });
    for (CameraBrain* brain : Live())
        Guarded([&] { brain->Step(Time::DeltaTime()); });
    OnCameraUpdated.Raise();
}

void CameraBrain::Step(float seconds)
{
    // Pairs compare by priority first, so (10, 7) beats (10, 3) but loses to (11, 1).
    const auto best = std::ranges::max_element(VirtualCamera::Live(), {}, [](const VirtualCamera* camera) {
        return std::pair(camera->Priority(), camera->_enableOrder);
    });
    if (best == VirtualCamera::Live().end())
        return;
    if (*best != _active.Get())
        SwitchTo(**best);

    _shown = _active->State();
    _blendLeft = std::max(_blendLeft - seconds, 0.0f);
    if (IsBlending()) {
        if (_outgoing) {
            // StepAll has already updated an enabled camera; a second update would apply its
            // damping twice.
            if (!_outgoing->IsActiveAndEnabled())
                _outgoing->UpdateState(seconds);
            _blendFrom = _outgoing->State();
        }
        // With 0.75 of a 1 second blend left, t is about 0.16.
        const float t = SmoothStep(1, 0, _blendLeft / _blendLength);
        _shown = {Lerp(_blendFrom.position, _shown.position, t), Slerp(_blendFrom.rotation, _shown.rotation, t),
                  Lerp(_blendFrom.fieldOfView, _shown.fieldOfView, t)};
    }
    Host().SetPosition(_shown.position);
    Host().SetRotation(_shown.rotation);
    OutputCamera().SetFieldOfView(_shown.fieldOfView);
}

void CameraBrain::SwitchTo(VirtualCamera& next)
{
    // A blend that is cut short goes on from the picture as it stands.
    _outgoing = IsBlending() ? nullptr : _active;
    // _shown is still the last step's picture here. The first camera has no predecessor, so its
    // blend time is 0.
    _blendFrom = _shown;
    _blendLeft = _blendLength = _active ? next._wiring.blendTime.value_or(_wiring.defaultBlendTime) : 0;
    _active = next;
}

} // namespace engine
