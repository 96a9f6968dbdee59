#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

class EngineResourcesUtility {
public:
    /// Instantiates the template at `path` and answers its root's T. Logs an error when there is no such thing.
    template<class T>
    static T* LoadAndInstantiatePrefab(const std::string& path)
    {
        if (engine::Template::Exists(path)) {
            engine::GameObject& copy = engine::Template(path).Instantiate();
            if (T* component = copy.GetComponent<T>()) {
                Halvoren::GetLogger().LogInfo("Prefab instantiated [" + copy.Name() + "]");
                return component;
            }
            copy.DestroyImmediate();
        }
        Halvoren::GetLogger().LogError("Prefab [path: " + path + "] with type [" + engine::TypeName(typeid(T)) +
                                       "] not found");
        return nullptr;
    }
};

} // namespace sdk
