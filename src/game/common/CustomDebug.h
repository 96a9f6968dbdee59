#pragma once

#include <fmt/core.h>

#include <string_view>

/// The sink of the game's diagnostic lines. It discards them, so a line with arguments is never even formatted.
namespace game::CustomDebug {

inline void Log(std::string_view /*message*/) {}

template<class A, class... Args>
void Log(fmt::format_string<A, Args...> /*format*/, A&& /*first*/, Args&&... /*rest*/)
{}

} // namespace game::CustomDebug
