// A GameObject's life cycle, components and hierarchy. Its pose is in Transform.cpp.

#include "engine/scene/GameObject.h"

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneState.h"

namespace engine {

using detail::SceneState;

namespace {

/// A list of components on loan from a pool: activation nests, and happens too often to allocate.
class ComponentList {
public:
    ComponentList()
    {
        if (Pool& pool = Immortal<Pool>(); !pool.lists.empty()) {
            items = std::move(pool.lists.back());
            pool.lists.pop_back();
        }
    }
    ComponentList(const ComponentList&) = delete;
    ~ComponentList()
    {
        // Clearing keeps the capacity, so the next borrower gets an empty list that can be filled
        // without allocating.
        items.clear();
        Immortal<Pool>().lists.push_back(std::move(items));
    }

    std::vector<Component*> items;

private:
    struct Pool {
        std::vector<std::vector<Component*>> lists;
    };
};

} // namespace

GameObject::GameObject(std::string name) : _instanceId(++SceneState::Get().lastInstanceId), _name(std::move(name))
{
    ++SceneState::Get().objectCount;
}

GameObject::~GameObject()
{
    for (GameObject* child : _children)
        delete child;
    for (Component* component : _components)
        delete component;
}

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    if (parent && !parent->IsAlive())
        detail::ThrowEmptyRef();
    auto* object = new GameObject(std::move(name));
    object->_parent = parent;
    object->_layer = parent ? parent->_layer : 0;
    object->_isActiveInHierarchy = !parent || parent->_isActiveInHierarchy;
    // Siblings() picks the list by _parent, so the parent must be set before this.
    object->Siblings().push_back(object);
    if (parent)
        parent->NotifyHierarchyChanged(false);
    return *object;
}

GameObject& GameObject::CreateChild(std::string name, Vector3 localPosition)
{
    GameObject& child = Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

std::string GameObject::Path() const
{
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void GameObject::ChangeLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer is a number from 0 to 31");
    _layer = layer;
    NotifyHierarchyChanged(false);
}

void GameObject::SetActive(bool isActive)
{
    _isActiveSelf = isActive;
    RefreshActive();
}

void GameObject::RefreshActive()
{
    // The flags change first, so that callbacks see a consistent tree. Each call below looks at the flags again,
    // because an earlier callback may have changed them.
    ComponentList changed;
    PropagateActive(changed.items);
    for (Component* component : changed.items)
        component->CreateIfDue();
    for (Component* component : changed.items)
        component->RefreshLive();
}

void GameObject::PropagateActive(std::vector<Component*>& changed)
{
    // The parent's flag is already the new one here, because the walk goes from the top down. A
    // child whose own flag is set still comes out inactive under an inactive parent.
    const bool isActive = _isActiveSelf && !_isBeingBuilt && !_isDying && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on this flag, so when it stays the same the whole subtree can be skipped.
    if (isActive == _isActiveInHierarchy)
        return;
    _isActiveInHierarchy = isActive;
    if (!isActive) {
        ++_deactivationCount;
        // Routines stop here, before RefreshActive runs any OnDisable.
        for (Component* component : _components)
            component->StopAllCoroutines();
    }
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (GameObject* child : _children)
        child->PropagateActive(changed);
}

void GameObject::Destroy()
{
    DestroyAfter(0);
}

void GameObject::DestroyAfter(float seconds)
{
    SceneState::Get().doomedObjects.push_back({this, Time::Now() + seconds});
}

void GameObject::DestroyImmediate()
{
    if (_isDying || !IsAlive())
        return;
    // Marking comes first: the dying flag makes RefreshActive find the whole tree inactive, which
    // fires OnDisable, and it keeps callbacks from creating or enabling these components again.
    MarkDying();
    RefreshActive();
    ComponentList components;
    // Inactive children are included because their components may have been created earlier and
    // are then owed OnDestroy. NotifyDestroyed passes over those that never were.
    CollectComponents(components.items, Search::IncludeInactive);
    for (Component* component : components.items) {
        component->RefreshLive(); // In case a deactivation of this tree is still under way.
        component->NotifyDestroyed();
    }

    // A callback may have destroyed an ancestor, which then owns this tree.
    if (!IsAlive())
        return;
    // Must come before _parent is cleared, or Siblings() would give the list of roots and the old
    // parent would keep its pointer.
    std::erase(Siblings(), this);
    if (GameObject* parent = std::exchange(_parent, nullptr))
        parent->NotifyHierarchyChanged(false);
    Retire();
    SceneState::Get().graveyard.emplace_back(this);
}

void GameObject::MarkDying()
{
    _isDying = true;
    for (Component* component : _components)
        component->_isDying = true;
    for (GameObject* child : _children)
        child->MarkDying();
}

// Empties the handles to the whole tree and takes each object off the count that its constructor
// raised. The children stay attached, so deleting the top object later frees them too.
void GameObject::Retire()
{
    Expire();
    --SceneState::Get().objectCount;
    for (Component* component : _components)
        component->Expire();
    for (GameObject* child : _children)
        child->Retire();
}

void GameObject::KeepAcrossScenes()
{
    SetParent(nullptr);
    // Set after SetParent, which clears the flag when it moves the object.
    _isPersistent = true;
}

void GameObject::Attach(Component* component)
{
    // OnAttach may already call Host(), so the host is set first.
    component->_host = this;
    _components.push_back(component);
    component->OnAttach();
    component->CreateIfDue();
    component->RefreshLive();
}

// The cast returns a pointer already adjusted to the wanted type, which for an interface may
// differ from the component's own address. That is why the caller may turn the void pointer
// straight back into that type.
void* GameObject::FindComponent(Caster cast) const
{
    for (Component* component : _components)
        if (void* match = cast(component))
            return match;
    return nullptr;
}

void* GameObject::FindComponentInChildren(Caster cast, Search search) const
{
    if (void* match = FindComponent(cast))
        return match;
    // Only the children's own flags are tested, so a search begun on an inactive object still
    // looks at that object and its active children.
    for (const GameObject* child : _children)
        if (child->_isActiveSelf || search == Search::IncludeInactive)
            if (void* match = child->FindComponentInChildren(cast, search))
                return match;
    return nullptr;
}

void GameObject::CollectComponents(std::vector<Component*>& components, Search search) const
{
    components.insert(components.end(), _components.begin(), _components.end());
    for (const GameObject* child : _children)
        if (child->_isActiveSelf || search == Search::IncludeInactive)
            child->CollectComponents(components, search);
}

void GameObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

std::vector<GameObject*>& GameObject::Siblings() const
{
    return _parent ? _parent->_children : SceneState::Get().roots;
}

void GameObject::SetParent(GameObject* parent, Keep keep)
{
    if (parent == _parent || _isDying || !IsAlive())
        return;
    if (parent && !parent->IsAlive())
        detail::ThrowEmptyRef();
    // IsChildOf is also true for the object itself, so this refuses it as its own parent too. A
    // cycle would make the recursive walks endless.
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", Path()));

    // Read before the move, since afterwards the getters would answer for the new parent.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    std::erase(Siblings(), this);
    GameObject* oldParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    _isPersistent = false;
    MarkStale();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 kept = _localScale;
        // With a local scale of one, WorldScale gives just what is inherited along the object's
        // axes, so the rotation must be set before this. A wanted scale of 2 under an inherited 4
        // becomes a local 0.5; an axis with almost no inherited scale keeps its old local value
        // instead of dividing by zero.
        SetLocalScale(Vec::One);
        const Vector3 inherited = WorldScale();
        Vector3 localScale;
        for (int axis = 0; axis < 3; ++axis)
            localScale[axis] = std::abs(inherited[axis]) > 1e-9f ? scale[axis] / inherited[axis] : kept[axis];
        SetLocalScale(localScale);
    }

    for (GameObject* changed : {oldParent, parent})
        if (changed)
            changed->NotifyHierarchyChanged(false);
    NotifyHierarchyChanged(true);
    // The new parent may differ in activity from the old one, so callbacks can run before
    // SetParent returns.
    RefreshActive();
}

GameObject* GameObject::Find(std::string_view name) const
{
    // Goes depth first: a match below the first child is found before a second child of that name.
    for (GameObject* child : _children)
        if (GameObject* match = child->_name == name ? child : child->Find(name))
            return match;
    return nullptr;
}

GameObject& GameObject::Require(std::string_view name) const
{
    if (GameObject* match = Find(name))
        return *match;
    throw std::logic_error(fmt::format("\"{}\" has no descendant \"{}\"", Path(), name));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void GameObject::SetSiblingIndex(int index)
{
    std::vector<GameObject*>& siblings = Siblings();
    // An object already taken out of its list, as after its destruction, is not put back.
    if (std::erase(siblings, this) == 0)
        return;
    // The size is taken after the removal: among three siblings two are left, so index 5 becomes
    // 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent)
        _parent->NotifyHierarchyChanged(false);
    NotifyHierarchyChanged(false);
}

void GameObject::NotifyHierarchyChanged(bool isRecursive)
{
    // The flag spares objects without watchers the loop. It says nothing about the children, which
    // are visited all the same when the call is recursive.
    if (_hasWatchers)
        for (Component* component : _components)
            if (component->_watchesTransform)
                component->OnHierarchyChanged();
    if (isRecursive)
        for (GameObject* child : _children)
            child->NotifyHierarchyChanged(true);
}

} // namespace engine
