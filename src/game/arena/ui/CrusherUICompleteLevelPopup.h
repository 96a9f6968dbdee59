#pragma once

#include "game/services/screens/UIPopup.h"

namespace game {

/// The offer of the next arena, and the sequence that leads there: the arena is won and put away behind the load
/// panel, then comes an interstitial if one is due, and then the load.
class CrusherUICompleteLevelPopup final : public UIPopup {
public:
    static constexpr float LEVEL_CHANGE_DURATION = 0; ///< Seconds.

    struct Wiring {
        UIPopup::Wiring popup;
        engine::Vector3 offset{0, -5, 0}; ///< Where the arena goes as it shrinks.
    };
    explicit CrusherUICompleteLevelPopup(Wiring wiring) : UIPopup(wiring.popup), _offset(wiring.offset) {}

    /// Starts one sequence at a time.
    void OnButton();

private:
    void LoadNextArena() const;
    void OnArenaLoaded_Handler();

    engine::Vector3 _offset;
    bool _isClickable = true;
};

} // namespace game
