#pragma once

#include "engine/core/Event.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Sits on a screen canvas and keeps one rectangle of it inside the screen's safe area.
class CanvasHelper : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> safeAreaTransform; ///< May be left out.
    };
    explicit CanvasHelper(Wiring wiring) : _wiring(wiring) {}

    static inline engine::Event<> onOrientationChange;
    /// Not raised for the change of size that a rotation brings.
    static inline engine::Event<> onResolutionChange;
    static bool IsLandscape() { return _isLandscape; }

    void ApplySafeArea();

private:
    struct ScreenState {
        engine::ScreenOrientation orientation;
        engine::Vector2 resolution;
        engine::Rect safeArea;
    };

    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnUpdate() override;
    void OnDestroy() override;

    static inline std::vector<CanvasHelper*> _helpers; ///< The first one watches the screen for all.
    static inline std::optional<ScreenState> _lastSeen;
    static inline bool _isLandscape = false;

    Wiring _wiring;
};

} // namespace game
