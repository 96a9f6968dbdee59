#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// The slot that shows each kind of reward.
struct SlotsConfig {
    /// By the name of the reward's class: `engine::TypeName(typeid(reward))`.
    std::map<std::string, engine::Template> Slots;

    void Read(engine::RecordReader& read);
};

} // namespace game
