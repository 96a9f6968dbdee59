/*
 * Switches the wired objects off at the start, then polls from a coroutine and switches on those
 * that the camera has come near. OnCreate fills the waiting list, each check shrinks it, and the
 * routine ends by itself once the list is empty.
 */
#include "game/run/pillars/EnableByDistance.h"

#include "engine/camera/Camera.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void EnableByDistance::OnCreate()
{
    _cameraTransform = engine::Camera::Main()->Host();
    _buffer = _wiring.objectsToEnable;
}

void EnableByDistance::OnStart()
{
    for (engine::GameObject* object : _wiring.objectsToEnable)
        object->SetActive(false);
    _checkRoutine = Service<ICoroutineRunnerService>().StartCoroutine(CheckRoutine());
}

engine::Routine EnableByDistance::CheckRoutine()
{
    while (!_buffer.empty()) {
        EnableNearObjects();
        co_await engine::Seconds(_wiring.delayBetweenChecks);
    }
}

void EnableByDistance::EnableNearObjects()
{
    for (engine::Ref<engine::GameObject>& object : _buffer) {
        if (object && engine::Distance(object->Position(), _cameraTransform->Position()) <= _wiring.distance) {
            object->SetActive(true);
            // The null only marks the entry; erasing inside the loop would invalidate its
            // iterator.
            object = nullptr;
        }
    }
    std::erase_if(_buffer, [](const engine::GameObject* object) { return !object; });
}

} // namespace game
