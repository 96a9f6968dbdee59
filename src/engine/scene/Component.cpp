/*
 * Steers a component's life cycle by a few flags. CreateIfDue fires OnCreate once the host is
 * active, and RefreshLive compares the state the flags ask for with the last one announced, so
 * OnEnable or OnDisable fires only on a change. A flag is changed first and RefreshLive called
 * afterwards; immediate destruction takes the same path before OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneState.h"

namespace engine {

using detail::Invoke;
using detail::SceneState;

void detail::LogException(const Component& component)
{
    // The bare throw raises the exception in flight again to learn its type, so this works only
    // inside a catch handler; elsewhere it would end the program.
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Exception: {} (in {} of \"{}\")", exception.what(), TypeName(typeid(component)),
                   component.Host().Path());
    } catch (...) {
        Log::CurrentException();
    }
}

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    if (_host)
        RefreshLive();
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    if (_isDying || !_host->IsActiveInHierarchy()) {
        Log::Info("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)), _host->Path());
        return {};
    }
    _hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllCoroutines()
{
    if (std::exchange(_hasRoutines, false))
        Routines::StopAll(this);
}

void Component::DestroyComponent()
{
    SceneState::Get().doomedComponents.emplace_back(this);
}

void Component::DestroyComponentImmediate()
{
    if (std::exchange(_isDying, true))
        return;
    StopAllCoroutines();
    RefreshLive();
    NotifyDestroyed();
    // Its callbacks may have destroyed the whole object, which then owns what is left.
    if (!IsAlive())
        return;
    Expire();
    std::erase(_host->_components, this);
    SceneState::Get().graveyard.emplace_back(this);
}

void Component::WatchTransform()
{
    _watchesTransform = _host->_hasWatchers = true;
}

void Component::CreateIfDue()
{
    if (_isCreated || _isDying || !_host->IsActiveInHierarchy())
        return;
    // Set before the callback, so that a nested call from OnCreate does not create it twice.
    _isCreated = true;
    Invoke(*this, [this] { OnCreate(); });
}

void Component::RefreshLive()
{
    const bool isLive = _isCreated && _isEnabled && !_isDying && _host->IsActiveInHierarchy();
    if (isLive == _isLive)
        return;
    _isLive = isLive;
    // Counts both ways: after on, off, on it is 3, so an entry noted at 1 no longer matches.
    ++_enableCount;
    if (isLive) {
        Scene::Enlist(*this);
        Invoke(*this, [this] { OnEnable(); });
    } else {
        Invoke(*this, [this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed()
{
    if (std::exchange(_isCreated, false))
        Invoke(*this, [this] { OnDestroy(); });
}

} // namespace engine
