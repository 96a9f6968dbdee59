#pragma once

/// The switches of the settings popup, kept in the preference store.
namespace game::GameSettingsManager {

bool IsVibroEnabled();
void SetIsVibroEnabled(bool value);

} // namespace game::GameSettingsManager
