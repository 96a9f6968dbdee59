/*
 * Plays configured haptics with a minimum delay for each place. Continuous vibration is a
 * coroutine that calls Vibrate every step, so it obeys the same delay and the player's setting,
 * even when that changes midway.
 */
#include "game/services/VibrationService.h"

#include "game/common/CustomDebug.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/player/GameSettingsManager.h"
#include "game/services/ResourcesService.h"

namespace game {

using engine::Clock;

VibrationService::VibrationService(ResourcesService& resourcesService, ICoroutineRunnerService& coroutineRunner)
    : _resourcesService(resourcesService), _coroutineRunner(coroutineRunner)
{}

void VibrationService::Init()
{
    // Starting from the present means that a place also stays silent for its minimum delay after
    // Init.
    for (const auto& entry : _resourcesService.GetGameConfig().VibrationConfig.VibrationPlaces)
        _lastCallTimeByType[entry.VibrationPlaceType] = Clock::UtcNow();
}

void VibrationService::Vibrate(VibrationPlaceType place)
{
    if (!GameSettingsManager::IsVibroEnabled())
        return;
    const auto& places = _resourcesService.GetGameConfig().VibrationConfig.VibrationPlaces;
    const auto entry = std::ranges::find(places, place, &VibrationConfig::VibrationPlace::VibrationPlaceType);
    // A place without a configuration entry is ignored.
    if (entry == places.end())
        return;

    // A clock that was set back must not silence the place until it has caught up.
    const Clock::UtcTime now = Clock::UtcNow();
    Clock::UtcTime& last = _lastCallTimeByType[place];
    // With a minimum delay of 0.5, an elapsed count of 0.3 is dropped and one of 0.5 plays.
    if (now >= last && entry->MinDelayBetweenHaptics > static_cast<float>((now - last).count()))
        return;

    CustomDebug::Log("[VIBRO] Vibrating {}", engine::NameOf(place));
    device::PlayHaptic(entry->HapticTypes);
    // Stamped only when a haptic plays; stamping dropped requests too would let a call on every
    // step postpone the next haptic forever.
    last = now;
}

void VibrationService::ContinuousVibrate(VibrationPlaceType place, float duration)
{
    if (!GameSettingsManager::IsVibroEnabled())
        return;
    _coroutineRunner.CustomStopCoroutine(_continuousVibrationCoroutine);
    _continuousVibrationCoroutine = _coroutineRunner.StartCoroutine(VibrateFor(place, duration));
}

engine::Routine VibrationService::VibrateFor(VibrationPlaceType place, float duration)
{
    // A duration of zero or less plays nothing, as the test comes before the first request.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        Vibrate(place);
        co_await engine::EndOfFrame();
    }
}

} // namespace game
