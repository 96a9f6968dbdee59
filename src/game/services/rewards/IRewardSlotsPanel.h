#pragma once

namespace game {

/// The panel that offers the finish chest's rewards, while it is the current panel. A won hat or creature is presented
/// in a popup in place of its slots.
class IRewardSlotsPanel {
public:
    virtual ~IRewardSlotsPanel() = default;

    virtual void HideSlots() = 0;
};

} // namespace game
