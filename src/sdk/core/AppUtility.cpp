#include "sdk/core/AppUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <cstdlib>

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
    engine::Log::Error(message);
    std::abort();
}

} // namespace sdk
