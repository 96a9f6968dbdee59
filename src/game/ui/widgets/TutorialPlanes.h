#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

enum class TutorialType;

/// The two tutorial hints of a screen, which slide in and out between the local positions of two roots.
class TutorialPlanes {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> snakePlane; ///< Built inactive, as is the other.
        engine::Ref<engine::GameObject> blobPlane;
        engine::Ref<engine::GameObject> startRoot;
        engine::Ref<engine::GameObject> endRoot;
        float duration = 0.35f;
        engine::Ease ease = engine::Ease::OutBack;
    };
    explicit TutorialPlanes(Wiring wiring) : _wiring(wiring) {}

    /// Throws std::out_of_range unless the type is Snake or Blob.
    void Show(TutorialType type);
    void HideCurrent();

private:
    void Slide(const engine::GameObject& from, const engine::GameObject& to);

    Wiring _wiring;
    engine::Ref<engine::GameObject> _currentPlane;
    engine::Tween _slide;
};

} // namespace game
