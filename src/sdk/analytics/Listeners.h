#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace sdk {

/// The vendors' objects behind a fan-out service: each once, in the order of registration.
template<class T>
class Listeners {
public:
    /// Ignores null, and one that is already there.
    void Add(std::shared_ptr<T> listener)
    {
        if (listener && std::ranges::count(_listeners, listener) == 0)
            _listeners.push_back(std::move(listener));
    }
    bool IsEmpty() const { return _listeners.empty(); }
    void Clear() { _listeners.clear(); }

    template<class Method, class... Args>
    void Call(Method method, const Args&... args) const
    {
        for (const std::shared_ptr<T>& listener : _listeners)
            ((*listener).*method)(args...);
    }

private:
    std::vector<std::shared_ptr<T>> _listeners;
};

} // namespace sdk
