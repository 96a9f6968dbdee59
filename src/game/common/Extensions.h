#pragma once

// Small helpers on the engine's and the standard library's types.

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

#include <stdexcept>

namespace game {

namespace TransformEx {
/// Destroys every child at the step's end, last child first.
engine::GameObject& Clear(engine::GameObject& parent);
/// The same at once.
engine::GameObject& ClearChildrenInEditor(engine::GameObject& parent);
} // namespace TransformEx

namespace VectorExtensions {
constexpr engine::Vector3 SetY(engine::Vector3 vector, float y)
{
    return {vector.x, y, vector.z};
}
constexpr engine::Vector3 SetZ(engine::Vector3 vector, float z)
{
    return {vector.x, vector.y, z};
}
/// Whether the dot product lies above `minValue` and is at most 1.
inline bool IsRequiredVector(engine::Vector3 sideVector, engine::Vector3 targetVector, float minValue)
{
    const float dot = engine::Dot(sideVector, targetVector);
    return minValue < dot && dot <= 1;
}
} // namespace VectorExtensions

namespace LayerMaskExtensions {
/// Layers wrap around at 32.
constexpr bool Contains(engine::LayerMask mask, int layer)
{
    return mask.Contains(layer & 31);
}
} // namespace LayerMaskExtensions

/// For configuring an object inline. Each form returns `self`; `apply` may take `self` or nothing, and may be empty.
namespace ReadabilityExtensions {
template<class T, class Apply>
T& With(T& self, Apply apply, bool when = true)
{
    if constexpr (requires { apply.operator bool(); })
        when = when && apply;
    if (when) {
        if constexpr (std::is_invocable_v<Apply, T&>)
            apply(self);
        else
            apply();
    }
    return self;
}
template<class T, class Apply, std::predicate When>
T& With(T& self, Apply apply, When when)
{
    return With(self, std::move(apply), static_cast<bool>(when()));
}
} // namespace ReadabilityExtensions

namespace ListExtensions {
/// The index of `item` in a list sorted by `compare`, or else the bitwise complement of the index where it belongs.
template<class T>
int BinarySearch(const std::vector<T>& list, const T& item,
                 const std::type_identity_t<std::function<int(const T&, const T&)>>& compare)
{
    if (!compare)
        throw std::invalid_argument("compare: BinarySearch list extension: comparer equals null");
    const auto found = std::ranges::partition_point(list, [&](const T& entry) { return compare(entry, item) < 0; });
    const int index = static_cast<int>(found - list.begin());
    return found != list.end() && compare(*found, item) == 0 ? index : ~index;
}
} // namespace ListExtensions

} // namespace game
