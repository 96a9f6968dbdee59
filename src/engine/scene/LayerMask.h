#pragma once

#include <cstdint>

namespace engine {

/// A set of the 32 layers. Empty by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// From numbers or an enumeration: `LayerMask::Of(LayerType::Ground, LayerType::Holes)`.
    static constexpr LayerMask Of(auto... layers) { return {(0u | ... | (1u << static_cast<int>(layers)))}; }

    constexpr bool Contains(auto layer) const { return (bits >> static_cast<int>(layer) & 1u) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
