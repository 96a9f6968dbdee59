#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace sdk {

/// A configuration asset that exists once, at the assets' root, under the name of its type.
template<class T>
class SingletonConfigAsset {
public:
    static std::string FileName() { return engine::TypeName(typeid(T)); }

    static bool DoesInstanceExist()
    {
        if (!_cachedInstance)
            _cachedInstance = engine::Assets::TryLoad<T>(FileName());
        return _cachedInstance != nullptr;
    }

    /// A missing asset is replaced by defaults, with a warning.
    static T& Instance()
    {
        if (!DoesInstanceExist()) {
            engine::Log::Warning("No instance of {} found, using default values", FileName());
            _cachedInstance = std::make_shared<T>();
        }
        return *_cachedInstance;
    }

private:
    static inline std::shared_ptr<T> _cachedInstance;
};

} // namespace sdk
