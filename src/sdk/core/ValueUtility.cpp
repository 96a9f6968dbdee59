#include "sdk/core/ValueUtility.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace sdk {

float ValueUtility::RoundToDecimal(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string ValueUtility::ToStringInvariant(float value, int decimals, bool round)
{
    decimals = std::max(decimals, 0);
    const double scale = std::pow(10.0, decimals);
    const double scaled = round ? std::nearbyint(value * scale) : std::round(value * scale);
    // Adding 0 turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", scaled / scale + 0.0, decimals);
}

Parameters& ValueUtility::Add(Parameters& destination, const Parameters& addition, KeyClash clash)
{
    for (const auto& [key, value] : addition)
        if (clash == KeyClash::Overwrite || !destination.Find(key))
            destination.Set(key, value);
    return destination;
}

Parameters ValueUtility::ToDictionary(std::span<const Parameters::Entry> entries)
{
    Parameters map;
    for (const auto& [key, value] : entries)
        map.Set(key, value);
    return map;
}

Parameters ValueUtility::ToSortedDictionary(std::span<const Parameters::Entry> entries, KeyOrder less)
{
    std::map<std::string_view, const Value*, KeyOrder> sorted(less);
    for (const auto& [key, value] : entries)
        sorted[key] = &value;

    Parameters map;
    for (const auto& [key, value] : sorted)
        map.Set(key, *value);
    return map;
}

} // namespace sdk
