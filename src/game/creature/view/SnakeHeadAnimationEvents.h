#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Passes on the events of a head's clips.
class SnakeHeadAnimationEvents : public engine::Component {
public:
    engine::Event<> OnBiteCompleted;

    void BiteCompleted() { OnBiteCompleted.Raise(); }
};

} // namespace game
