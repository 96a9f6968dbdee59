/*
 * Takes components through start, update, late update and destruction by means of lists shared in
 * SceneState. An entry carries the enable count the component had when enlisted, and a pass drops
 * the entry once the two differ, so stale entries need no search. A component that has not started
 * goes to the starting list first, and StartComponents enlists it again for its updates. Doomed
 * components and objects wait in lists of their own until DestroyPending, at the end of the step.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneState.h"

namespace engine {

using detail::Invoke;
using detail::SceneState;

namespace {

/// Visits the entries that the list holds now, and keeps those for which `visit` answers true.
template<class Visit>
void RunList(std::vector<SceneState::Entry>& list, Visit visit)
{
    // Entries that a callback appends land behind the first `count` and wait for the next pass.
    // Kept ones are moved to the front: if B is dropped from A, B, C while D is appended, the list
    // reads A, C, C, D with kept at 2, and erasing from 2 up to 3 leaves A, C, D.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a callback that enlists a component can make the vector reallocate.
        const SceneState::Entry entry = list[i];
        if (Component* component = entry.component; component && visit(*component, entry.enableCount))
            list[kept++] = entry;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

void Scene::Load(const std::string& name)
{
    // Resolved before anything is destroyed, so an unknown name throws while the open scene is
    // still whole.
    const Template scene = Template::Load("Scenes/" + name);
    // Set ahead of the destruction, so callbacks that run during it already read the new name.
    SceneState::Get().name = name;
    DestroyRoots(false);
    scene.Instantiate();
    OnLoaded().Raise();
}

void Scene::LoadAsync(std::string name)
{
    SceneState::Get().requestedName = std::move(name);
}

void Scene::LoadRequested()
{
    // The request is cleared before loading: a failed load is not tried again, and a request made
    // during the load is kept for the next step.
    if (const std::string name = std::exchange(SceneState::Get().requestedName, {}); !name.empty())
        Guarded([&] { Load(name); });
}

const std::string& Scene::Name()
{
    return SceneState::Get().name;
}

Event<>& Scene::OnLoaded()
{
    static Event<> event;
    return event;
}

std::span<GameObject* const> Scene::Roots()
{
    return SceneState::Get().roots;
}

int Scene::ObjectCount()
{
    return SceneState::Get().objectCount;
}

bool Scene::IsDoomed(const GameObject& object)
{
    // The same due test as in DestroyPending: at time 5, an object due at 5 is doomed and one due
    // at 7 is not yet.
    return std::ranges::any_of(SceneState::Get().doomedObjects, [&](const SceneState::DoomedObject& doomed) {
        return doomed.dueTime <= Time::Now() && doomed.object && object.IsChildOf(*doomed.object);
    });
}

GameObject* Scene::Find(std::string_view name)
{
    for (GameObject* root : Roots())
        if (GameObject* match = root->Name() == name ? root : root->Find(name))
            return match;
    return nullptr;
}

void Scene::Enlist(Component& component)
{
    SceneState& scene = SceneState::Get();
    const SceneState::Entry entry{component, component._enableCount};
    if (!component._isStarted) {
        scene.starting.push_back(entry);
        return;
    }
    if (component._hasUpdate)
        scene.updating.push_back(entry);
    if (component._hasLateUpdate)
        scene.lateUpdating.push_back(entry);
}

void Scene::StartComponents()
{
    // What a first-frame callback creates is started in this step too.
    for (std::vector<SceneState::Entry>& starting = SceneState::Get().starting; !starting.empty();) {
        RunList(starting, [](Component& component, std::uint32_t enableCount) {
            if (enableCount == component._enableCount) {
                // Must be set before Enlist, which would otherwise put the component back in the
                // starting list, and the loop around this would not end.
                component._isStarted = true;
                Enlist(component);
                Invoke(component, [&] { component.OnStart(); });
            }
            // A starting entry is used up by one visit, whether it was current or stale.
            return false;
        });
    }
}

void Scene::Update()
{
    RunList(SceneState::Get().updating, [](Component& component, std::uint32_t enableCount) {
        if (enableCount != component._enableCount)
            return false;
        Invoke(component, [&] { component.OnUpdate(); });
        // Read after the callback, so a component whose flag was cleared during the call leaves
        // the list at once.
        return component._hasUpdate;
    });
}

void Scene::LateUpdate()
{
    RunList(SceneState::Get().lateUpdating, [](Component& component, std::uint32_t enableCount) {
        if (enableCount != component._enableCount)
            return false;
        Invoke(component, [&] { component.OnLateUpdate(); });
        return component._hasLateUpdate;
    });
}

void Scene::DestroyPending()
{
    SceneState& scene = SceneState::Get();
    // Callbacks and destructors may doom more.
    do {
        // NOLINTBEGIN(modernize-loop-convert): the lists grow meanwhile.
        for (std::size_t i = 0; i < scene.doomedComponents.size(); ++i)
            if (Component* component = scene.doomedComponents[i])
                component->DestroyComponentImmediate();
        scene.doomedComponents.clear();

        for (std::size_t i = 0; i < scene.doomedObjects.size(); ++i)
            if (const auto [object, dueTime] = scene.doomedObjects[i]; object && dueTime <= Time::Now())
                object->DestroyImmediate();
        // Objects with a later due time are still alive here, so their entries stay for a later
        // step.
        std::erase_if(scene.doomedObjects, [](const SceneState::DoomedObject& doomed) { return !doomed.object; });

        // Released one by one through the index, because a destructor may add to the graveyard,
        // which must not happen inside clear().
        for (std::size_t i = 0; i < scene.graveyard.size(); ++i)
            scene.graveyard[i].reset();
        scene.graveyard.clear();
        // NOLINTEND(modernize-loop-convert)
    } while (!scene.doomedComponents.empty());
}

void Scene::DestroyRoots(bool includePersistent)
{
    // Oldest first, so that the scene goes before what outlives it; and again for what the callbacks create.
    const std::vector<GameObject*>& roots = SceneState::Get().roots;
    // Each destruction can change the list of roots, so the search starts over every time. Roots
    // already dying are passed over, or a call from within their own destruction would pick them
    // again.
    for (;;) {
        auto next =
            std::ranges::find_if(roots, [](GameObject* root) { return !root->_isPersistent && !root->_isDying; });
        if (next == roots.end() && includePersistent)
            next = std::ranges::find_if(roots, [](GameObject* root) { return !root->_isDying; });
        if (next == roots.end())
            return;
        (*next)->DestroyImmediate();
    }
}

} // namespace engine
