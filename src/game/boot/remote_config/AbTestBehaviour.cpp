/*
 * Carries out the test groups' changes to the game configuration and reports which variant is
 * running. The fixed behaviours write their value once, while the dynamic ones also subscribe to a
 * game event and work the delay out again whenever it fires. Delay changes go through
 * SetInterstitialDelay, which restarts the ad timer, so the dynamic behaviours remember what they
 * last applied and call it only on a real change.
 */
#include "game/boot/remote_config/AbTestBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigData.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/AdsService.h"
#include "game/services/analytics/OrvAnalyticsEvents.h"

namespace game {

using engine::Log;

namespace {

// The local calendar day as text, with month and day padded to two digits. It is stored and
// compared for equality, so a new format would look like a new day.
std::string Today()
{
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(engine::Clock::LocalNow()));
    return fmt::format("{}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

} // namespace

void AbTestBehaviour::ReportStart(const RemoteConfigData& data, const std::vector<int>& parameters)
{
    std::string group = data.test_group_name;
    // For example, timer_by_static_value with the parameter 30 is reported as
    // timer_by_static_value_30.
    if (group != BASELINE)
        for (const int parameter : parameters)
            group = fmt::format("{}_{}", group, parameter);
    OrvAnalyticsEvents::SendABTestData(data.test_name, group);
    Log::Info("[ABTestBehaviour]:  Test {}/{} applied", data.test_name, group);
}

void AbTestBehaviour::SetInterstitialDelay(int delay)
{
    // Written before the timer is started again, so that the new run can use the new delay.
    _gameConfig.AdsConfig.CoreDelayBetweenInterstitials = delay;
    Service<AdsService>().InitializeTimer();
}

void MetaEnterLevel_ABTestBehaviour::ApplyTest(const RemoteConfigData& data)
{
    _gameConfig.OpenMetaLevelIndex = data.meta_enter_level;
    ReportStart(data, {data.meta_enter_level});
}

void StaticInterstitialDelay_ABTestBehaviour::ApplyTest(const RemoteConfigData& data)
{
    // RemoteConfigService has already put this value into the configuration; what this adds is the
    // timer's restart.
    SetInterstitialDelay(data.base_inter_timer);
    ReportStart(data, {data.base_inter_timer});
}

void DynamicInterstitialDelayByLevelIndex_ABTestBehaviour::ApplyTest(const RemoteConfigData& data)
{
    // The handler keeps a reference to data, not a copy. Evaluate also runs at once, as the
    // current level may have loaded before the subscription.
    Service<LevelsMangerService>().OnLevelLoaded.Subscribe(this, [this, &data] { Evaluate(data); });
    Evaluate(data);

    std::vector<int> parameters = data.inter_timer_by_level_index_time_values.TimerValues;
    // The level step goes first: a step of 5 with the values 60 and 45 is reported as 5_60_45
    // after the group name.
    parameters.insert(parameters.begin(), data.inter_timer_by_level_index_level_step);
    ReportStart(data, parameters);
}

void DynamicInterstitialDelayByLevelIndex_ABTestBehaviour::Evaluate(const RemoteConfigData& data)
{
    const int levelsPerStep = data.inter_timer_by_level_index_level_step;
    // With 5 levels per step, level index 12 gives step 2. A step length of 0 would divide by
    // zero, so it counts as step 0 throughout.
    const int step = levelsPerStep == 0 ? 0 : Service<LevelsMangerService>().CurrentLevelIndex() / levelsPerStep;
    const std::optional<int> delay = data.inter_timer_by_level_index_time_values.GetValue(step);
    // Within one step the timer is left to run instead of restarting at each level load. A step
    // without a value keeps the delay applied before.
    if (step == _appliedStep || !delay)
        return;
    _appliedStep = step;
    SetInterstitialDelay(*delay);
    Log::Info("[ABTestBehaviour]:  Test {}/{} applied with value - {}", data.test_name, data.test_group_name, *delay);
}

void DynamicInterstitialDelayByInterCount_ABTestBehaviour::ApplyTest(const RemoteConfigData& data)
{
    ApplyCount(data, TodaysCount());
    Service<AdsService>().OnInterstitialSuccess.Subscribe(this, [this, &data] {
        // TodaysCount runs first and resets the count on a new day, so after 7 interstitials
        // yesterday the first one today counts as 1, not 8.
        const int count = TodaysCount() + 1;
        TinyPlayerData::SetInterstitialCount(count);
        ApplyCount(data, count);
    });
    ReportStart(data, {data.base_inter_timer, data.inter_timer_by_inter_count_target_count,
                       data.inter_timer_by_inter_count_timer_after_target});
}

int DynamicInterstitialDelayByInterCount_ABTestBehaviour::TodaysCount()
{
    const std::string today = Today();
    if (TinyPlayerData::InterstitialActivationDate(today) != today) {
        TinyPlayerData::SetInterstitialCount(0);
        Log::Info("[ABTestBehaviour]: Reset inter counter and activation date");
    }
    // Also on the first day, or the second could never be told from it.
    TinyPlayerData::SetInterstitialActivationDate(today);
    return TinyPlayerData::InterstitialCount();
}

void DynamicInterstitialDelayByInterCount_ABTestBehaviour::ApplyCount(const RemoteConfigData& data, int count)
{
    const bool isTargetReached = count >= data.inter_timer_by_inter_count_target_count;
    // The exchange stores the new state and yields the old one. An empty optional differs from
    // both true and false, so the first call always sets a delay. With a target of 3, count 2 uses
    // the base timer, count 3 switches to the other, count 4 changes nothing, and a reset on the
    // next day switches back.
    if (std::exchange(_isTargetReached, isTargetReached) != isTargetReached)
        SetInterstitialDelay(isTargetReached ? data.inter_timer_by_inter_count_timer_after_target
                                             : data.base_inter_timer);
}

} // namespace game
