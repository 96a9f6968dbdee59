#pragma once

// Enumerations whose members' names are needed at run time: in asset files, preference keys, logs and payloads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Type` at namespace scope and keeps its members' names. Explicit values are decimal literals:
/// `ENGINE_ENUM(AdType, None = 0, RewardedVideo = 1, Banner = 4);`
#define ENGINE_ENUM(Type, ...)                                                                                         \
    enum class Type;                                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDefinition(Type)                                                   \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Type { __VA_ARGS__ }

namespace engine {

template<class E>
concept NamedEnum = requires(E value)
{
    EnumDefinition(value);
};

namespace detail {

struct EnumTable {
    explicit EnumTable(std::string_view definition);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<std::pair<std::string_view, int>> members;
};

template<NamedEnum E>
const EnumTable& TableOf()
{
    static const EnumTable table(EnumDefinition(E{}));
    return table;
}

} // namespace detail

/// The member's name, or the number for a value that has none.
template<NamedEnum E>
std::string NameOf(E value)
{
    return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

template<NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = detail::TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declaration order.
template<NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : detail::TableOf<E>().members)
        values.push_back(static_cast<E>(member.second));
    return values;
}

} // namespace engine
