/*
 * Loads the remote configuration's values from a record and converts the list of timer values to
 * and from JSON text. The list therefore has two stored forms with different keys: Read uses
 * "TimerValues", while ToJson and FromJson share one constant so that they stay in step.
 */
#include "game/config/RemoteConfigData.h"

namespace game {

namespace {
constexpr char TIMER_VALUES_KEY[] = "_timerValues";
}

std::optional<int> RemoteConfigData::TimerValuesList::GetValue(int index) const
{
    if (TimerValues.empty())
        return std::nullopt;
    // Clamping makes the end entries cover indices outside the list: with 30 and 45, index -1
    // gives 30 and index 7 gives 45. An empty list has to return earlier, since its upper bound
    // would be -1.
    return TimerValues[static_cast<std::size_t>(engine::Clamp(index, 0, static_cast<int>(TimerValues.size()) - 1))];
}

std::string RemoteConfigData::TimerValuesList::ToJson() const
{
    const engine::Json::Array values(TimerValues.begin(), TimerValues.end());
    return engine::Json(engine::Json::Object{{TIMER_VALUES_KEY, values}}).Dump();
}

RemoteConfigData::TimerValuesList RemoteConfigData::TimerValuesList::FromJson(std::string_view text)
{
    // Text that does not parse is treated as a JSON null instead of raising an error here.
    const engine::Json record = engine::Json::Parse(text).value_or(nullptr);
    TimerValuesList list;
    for (const engine::Json& value : record[TIMER_VALUES_KEY].AsArray())
        list.TimerValues.push_back(value.AsInt());
    return list;
}

void RemoteConfigData::TimerValuesList::Read(engine::RecordReader& read)
{
    read("TimerValues", TimerValues);
}

void RemoteConfigData::Read(engine::RecordReader& read)
{
    read("test_name", test_name);
    read("test_group_name", test_group_name);
    read("base_inter_timer", base_inter_timer);
    read("inter_timer_by_level_index_level_step", inter_timer_by_level_index_level_step);
    read("inter_timer_by_level_index_time_values", inter_timer_by_level_index_time_values);
    read("inter_timer_by_inter_count_target_count", inter_timer_by_inter_count_target_count);
    read("inter_timer_by_inter_count_timer_after_target", inter_timer_by_inter_count_timer_after_target);
    read("meta_enter_level", meta_enter_level);
}

} // namespace game
