#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"

namespace engine {

/// The open scene. A scene is the template "Scenes/<name>"; its components are created in hierarchy order, so the
/// bootstrapper comes first in it.
class Scene {
public:
    /// Replaces the open scene now. Objects kept across scenes stay.
    static void Load(const std::string& name);
    /// The same at the start of the next step. Of several requests the last one counts.
    static void LoadAsync(std::string name);
    /// Empty before the first load.
    static const std::string& Name();
    static Event<>& OnLoaded();

    static std::span<GameObject* const> Roots();
    static int ObjectCount();
    /// Whether the object, or one above it, will be destroyed at this step's end.
    static bool IsDoomed(const GameObject& object);
    /// The first object of that name, active or not.
    static GameObject* Find(std::string_view name);

    /// Walks the whole scene: not for every frame.
    template<class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        for (GameObject* root : Roots())
            if (root->IsActiveSelf() || search == Search::IncludeInactive)
                for (const Ref<T>& component : root->GetComponentsInChildren<T>(search))
                    found.push_back(component);
        return found;
    }
    template<class T>
    static T* FindComponent(Search search = Search::ActiveOnly)
    {
        const std::vector<Ref<T>> found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front().Get();
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Loop;

    static void Enlist(Component& component);
    static void LoadRequested();
    static void StartComponents();
    static void Update();
    static void LateUpdate();
    static void DestroyPending();
    static void DestroyRoots(bool includePersistent);
};

} // namespace engine
