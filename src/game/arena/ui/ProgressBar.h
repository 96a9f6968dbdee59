#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RawImage;
class RectTransform;
} // namespace engine

namespace game {

/// Shows the share of the arena's stickmen that have been eaten.
class ProgressBar : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> progress;
        engine::Ref<engine::RawImage> progressImage;
        engine::Vector2 size; ///< Of the whole fill.
    };
    explicit ProgressBar(Wiring wiring) : _wiring(std::move(wiring)) {}

    static ProgressBar* Instance() { return _instance; }

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();

    static inline engine::Ref<ProgressBar> _instance;
    Wiring _wiring;
    float _lastProgressLevel = -1;
};

} // namespace game
