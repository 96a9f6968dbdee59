#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// The slot that shows each kind of reward.
struct SlotsConfig {
    /// By `RewardBase::ClassName()`.
    std::map<std::string, engine::Template> Slots;

    void Read(engine::RecordReader& read);
};

} // namespace game
