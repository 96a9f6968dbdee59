#pragma once

#include "sdk/core/Value.h"

#include <span>

namespace sdk {

/// What a merge does with a key that its destination has already.
enum class KeyClash { KeepExisting, Overwrite };

/// Rounds and formats numbers regardless of the device's locale, and builds and merges maps.
class ValueUtility {
public:
    using KeyOrder = bool (*)(std::string_view, std::string_view);

    /// Ties go to the even digit.
    static float RoundToDecimal(double value, int decimals);
    /// Exactly `decimals` digits after the point. With `round`, ties go to the even digit, else away from zero.
    static std::string ToStringInvariant(float value, int decimals, bool round = true);

    /// Copies `addition` into `destination`.
    static Parameters& Add(Parameters& destination, const Parameters& addition, KeyClash clash);
    /// Of a repeated key the later value counts.
    static Parameters ToDictionary(std::span<const Parameters::Entry> entries);
    /// The same, sorted. Keys that `less` cannot tell apart are one key, spelt as it first came.
    static Parameters ToSortedDictionary(std::span<const Parameters::Entry> entries, KeyOrder less);
};

} // namespace sdk
