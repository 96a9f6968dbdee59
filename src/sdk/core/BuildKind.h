#pragma once

#include <string_view>

namespace sdk {

/// True in a build with the MAROVANE_DEBUG_TOOLS option: it shows the debug tools and logs more.
bool IsDevelopmentBuild();

/// Lines for the engine log that only a development build writes.
namespace DebugLog {
void Log(std::string_view message);
void LogWarning(std::string_view message);
} // namespace DebugLog

} // namespace sdk
