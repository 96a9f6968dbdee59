#pragma once

namespace engine {

/// The process's one T, made at first use and never destroyed, so that it serves during static destruction too.
template<class T>
T& Immortal()
{
    static T& instance = *new T();
    return instance;
}

} // namespace engine
