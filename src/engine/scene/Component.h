#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
struct Collision;

/// Behaviour attached to a GameObject. Its constructor only stores what it is given: Host() is valid from OnAttach
/// on, and the life cycle begins when the object is first active. An exception ends only the callback that threw it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that this component is attached to.
    GameObject& Host() const { return *_host; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    template<class T>
    T* GetComponent() const
    {
        return _host->GetComponent<T>();
    }

    /// Runs the routine's first step now. It stops when the object is deactivated or this component is destroyed, but
    /// not when the component is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Removes this component alone, at the step's end.
    void DestroyComponent();
    void DestroyComponentImmediate();

protected:
    /// Inside AddComponent, active or not. For engine components that must know their object while it is being built.
    virtual void OnAttach() {}
    /// Once, when the object is first active, even if this component is disabled. When a tree becomes active, all its
    /// components are created in hierarchy order before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first step in which the component is enabled, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. The whole destroyed tree is still intact.
    virtual void OnDestroy() {}

    // Heard by every created component of an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // Heard by the components beside a collider, and by those beside its Body, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Asks for the two notices below, which only take note and must not change the scene.
    void WatchTransform();
    /// The world pose has gone stale. Not heard again until the pose has been read.
    virtual void OnTransformChanged() {}
    /// The object's layer, its children, or its place or an ancestor's in the hierarchy has changed.
    virtual void OnHierarchyChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Application;
    friend class PhysicsWorld;

    // Each step while enabled, in the order of enabling. A component that overrides neither costs nothing.
    virtual void OnUpdate() { _hasUpdate = false; }
    virtual void OnLateUpdate() { _hasLateUpdate = false; }

    void CreateIfDue();
    void RefreshLive();
    void NotifyDestroyed();

    GameObject* _host = nullptr;
    std::uint32_t _enableCount = 0; ///< Tells the update lists' entries of an earlier enabling from the present one.
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasRoutines = false;
    bool _watchesTransform = false;
};

} // namespace engine
