/*
 * Forwards each call to the engine's preference store or to the device layer, keeping no state and
 * caching nothing itself.
 */
#include "sdk/core/AppUtility.h"

#include "device/AppLifeCycle.h"
#include "engine/storage/Preferences.h"

namespace sdk {

std::string AppUtility::GetCachedStringValue(std::string_view key) const
{
    return engine::Preferences::GetString(key);
}

int AppUtility::GetCachedIntValue(std::string_view key, int defaultValue) const
{
    return engine::Preferences::GetInt(key, defaultValue);
}

void AppUtility::ForceCrash(std::string_view message) const
{
    device::AppLifeCycle::Crash(message);
}

} // namespace sdk
