#pragma once

#include "engine/assets/Record.h"

#include <optional>

namespace game {

/// The values that remote configuration can set. Each field is named after its remote key; timers are in seconds.
struct RemoteConfigData {
    struct TimerValuesList {
        std::vector<int> TimerValues;

        /// The entry at the nearest index; nothing for an empty list.
        std::optional<int> GetValue(int index) const;
        /// The remote form: {"_timerValues":[30,45]}.
        std::string ToJson() const;
        static TimerValuesList FromJson(std::string_view text);

        void Read(engine::RecordReader& read);
    };

    std::string test_name;
    std::string test_group_name;
    int base_inter_timer = 0;
    int inter_timer_by_level_index_level_step = 0;
    TimerValuesList inter_timer_by_level_index_time_values;
    int inter_timer_by_inter_count_target_count = 0; ///< Interstitials a day before the timer changes.
    int inter_timer_by_inter_count_timer_after_target = 0;
    int meta_enter_level = 0;

    void Read(engine::RecordReader& read);
};

} // namespace game
