#pragma once

#include "engine/core/Event.h"

namespace game {

/// What the interface of either mode asks of that mode's states. The open mode's bootstrapper hears the requests and
/// enters the state; outside a mode's scene nobody hears them.
struct StateRequests {
    /// The player starts the level from the main menu: the mode enters gameplay.
    static inline engine::Event<> OnStartLevel;
    /// The player plays on after a result (the next level, a restart, the next arena): the mode enters load.
    static inline engine::Event<> OnLoadLevel;
};

} // namespace game
