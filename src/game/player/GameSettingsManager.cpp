/*
 * Keeps a switch as an integer preference: above 0 means on, a missing value counts as on, and
 * each change is saved immediately.
 */
#include "game/player/GameSettingsManager.h"

#include "engine/storage/Preferences.h"

namespace game::GameSettingsManager {

namespace {
constexpr char VIBRO_KEY[] = "IsVibroEnabled";
}

bool IsVibroEnabled()
{
    return engine::Preferences::GetInt(VIBRO_KEY, 1) > 0;
}

void SetIsVibroEnabled(bool value)
{
    engine::Preferences::SetInt(VIBRO_KEY, value ? 1 : 0);
    engine::Preferences::Save();
}

} // namespace game::GameSettingsManager
