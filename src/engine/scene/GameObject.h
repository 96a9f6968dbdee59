#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// Whether a search also looks at inactive children.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a layer, a transform, children and components. The scene owns it; hold it by Ref.
class GameObject final : public Object {
public:
    /// A new active object at the origin of `parent`, on its layer, or at the world's origin.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& CreateChild(std::string name, Vector3 localPosition = {});
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Never reused.
    std::int64_t InstanceId() const { return _instanceId; }

    /// In 0..31. The setters also take an enumeration of layers.
    int Layer() const { return _layer; }
    void SetLayer(auto layer) { ChangeLayer(static_cast<int>(layer)); }

    // Life cycle

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the created, enabled or disabled callbacks at once. Deactivation stops the routines of the whole tree.
    void SetActive(bool isActive);
    /// How often the object has gone from active to inactive.
    std::uint32_t DeactivationCount() const { return _deactivationCount; }
    /// Destroys the object and its children at the step's end; until then they work on.
    void Destroy();
    /// The same after `seconds` of scaled time.
    void DestroyAfter(float seconds);
    /// Runs the callbacks and empties the handles now. The memory still lasts until the step's end.
    void DestroyImmediate();
    /// Makes the object a root that outlives scene loads.
    void KeepAcrossScenes();

    // Components. Searches find base classes and interfaces too, go in hierarchy order and begin with this object.

    /// On an active object the component is created and enabled inside this call.
    template<class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// `AddComponent<Gate>({.collider = box, .levelText = text})`
    template<class T>
    T& AddComponent(typename T::Wiring wiring)
    {
        T* component = new T(std::move(wiring));
        Attach(component);
        return *component;
    }
    template<class T>
    T* GetComponent() const
    {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }
    /// Throws when there is none.
    template<class T>
    T& RequireComponent() const
    {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissing(typeid(T));
    }
    template<class T>
    T* GetComponentInParent() const
    {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }
    template<class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return static_cast<T*>(FindComponentInChildren(&Cast<T>, search));
    }
    template<class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Component*> all;
        CollectComponents(all, search);
        std::vector<Ref<T>> found;
        for (Component* component : all)
            if (void* match = Cast<T>(component))
                found.emplace_back(static_cast<T*>(match));
        return found;
    }
    /// In the order added. Adding or destroying a component invalidates the span.
    std::span<Component* const> Components() const { return _components; }

    // Hierarchy

    GameObject* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root for null.
    void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
    /// Adding, moving or immediately destroying a child invalidates the span.
    std::span<GameObject* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// The first descendant of that name, active or not.
    GameObject* Find(std::string_view name) const;
    /// The same; throws when there is none.
    GameObject& Require(std::string_view name) const;
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Transform. A position, rotation or scale that is not finite is refused with a logged error.

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The scale along the object's own axes, its parents' included.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Vec::Right; }
    Vector3 Up() const { return Rotation() * Vec::Up; }
    Vector3 Forward() const { return Rotation() * Vec::Forward; }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    void LookAt(Vector3 point, Vector3 up = Vec::Up);

    const Matrix4& LocalToWorld() const
    {
        if (_isStale)
            RefreshWorldPose();
        return _localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    /// An axis of zero scale gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// The same for many points in place, to the bit: the way up to the root is walked once for all of them.
    void InverseTransformPoints(std::span<Vector3> points) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

private:
    friend class Component;
    friend class Scene;
    friend class Template;
    using Caster = void* (*)(Component*);

    template<class T>
    static void* Cast(Component* component)
    {
        return dynamic_cast<T*>(component);
    }

    explicit GameObject(std::string name);
    void Attach(Component* component);
    void* FindComponent(Caster cast) const;
    void* FindComponentInChildren(Caster cast, Search search) const;
    void CollectComponents(std::vector<Component*>& components, Search search) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<GameObject*>& Siblings() const;
    void ChangeLayer(int layer);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void NotifyHierarchyChanged(bool isRecursive);
    void MarkDying();
    void Retire();
    bool Accepts(bool isFinite, const char* what) const;
    void MarkStale();
    void RefreshWorldPose() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vec::One;
    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable bool _isStale = true; ///< When set, it is set on every descendant too.

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingBuilt = false;
    bool _isDying = false;
    bool _isPersistent = false;
    bool _hasWatchers = false;
    int _layer = 0;
    std::uint32_t _deactivationCount = 0;
    std::int64_t _instanceId;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;  ///< Owned.
    std::vector<Component*> _components; ///< Owned.
    std::string _name;
};

} // namespace engine
