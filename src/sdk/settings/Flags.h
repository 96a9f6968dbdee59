#pragma once

// Enumerations whose members are combined as bits.

#include "engine/assets/Record.h"

namespace sdk {

template<engine::NamedEnum E>
constexpr bool HasFlags(E flags, E wanted)
{
    return (static_cast<int>(flags) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

template<engine::NamedEnum E>
constexpr E WithFlags(E flags, E added)
{
    return static_cast<E>(static_cast<int>(flags) | static_cast<int>(added));
}

/// Reads flags that are written as a list of their names.
template<engine::NamedEnum E>
void ReadFlags(engine::RecordReader& read, std::string_view name, E& flags)
{
    if (!read.Has(name))
        return;
    flags = E{};
    for (const E flag : read.Get<std::vector<E>>(name))
        flags = WithFlags(flags, flag);
}

} // namespace sdk
