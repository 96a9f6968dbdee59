/*
 * Passes messages on to the engine's log, or drops them when the MAROVANE_DEBUG_TOOLS macro is
 * false.
 */
#include "sdk/core/BuildKind.h"

#include "engine/core/Log.h"

namespace sdk {

bool IsDevelopmentBuild()
{
    return MAROVANE_DEBUG_TOOLS;
}

void DebugLog::Log(std::string_view message)
{
    if (IsDevelopmentBuild())
        engine::Log::Info(message);
}

void DebugLog::LogWarning(std::string_view message)
{
    if (IsDevelopmentBuild())
        engine::Log::Warning(message);
}

} // namespace sdk
