#pragma once

#include "sdk/core/Value.h"

/// The game's own events for single analytics vendors. A report made before the SDK is initialised waits for it, and
/// one for a vendor that did not start is dropped.
namespace game::HalvorenSDKExtensions {

void NotifyMetaLevelStarted(int level);
void NotifyMetaLevelCompleted(int value);
/// Throws unless `slotIndex` is 0, 1 or 2.
void NotifyRewardSlotOpened(int slotIndex);
void NotifyLevelLoadFailed(int levelIndex);
void NotifyLevelAchieved(int level, int levelScore);
void NotifyPushNotificationClick();

/// Any event, to AppMetrica.
void SendReportEvent(const std::string& message, const sdk::Parameters& properties = {});

} // namespace game::HalvorenSDKExtensions
