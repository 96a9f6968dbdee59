#pragma once

#include "engine/core/Event.h"

namespace sdk {

/// Stores a setting, and tells those who watch it when it has changed.
template<class T>
void ChangeSetting(T& setting, T value, const engine::Event<T>& onChanged)
{
    if (std::exchange(setting, value) != value)
        onChanged.Raise(value);
}

} // namespace sdk
