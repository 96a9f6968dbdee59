#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class Image;
}

namespace game {

/// How the popups come in: the root slides up from one screen below while the background behind it dims.
struct PopupEntrance {
    /// Beside the popup's root, not inside it. Built inactive.
    engine::Ref<engine::Image> fadeBackground;
    float fadeOpacity = 0.75f;

    /// The root comes to rest at the anchored height 0.
    void Play(engine::GameObject& root) const;
    void HideBackground() const;
    /// Holds back the button that declines for the configured time, or until `root` is hidden.
    static void RevealLater(engine::GameObject& button, engine::GameObject& root);
};

} // namespace game
