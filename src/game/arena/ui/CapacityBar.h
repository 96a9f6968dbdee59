#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class RawImage;
class RectTransform;
} // namespace engine

namespace game {

enum class CrusherUpgrades;

/// The upright bar of carried bones. Its capacity line climbs with the upgrade, and a mark pulses when it is full.
class CapacityBar : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::RectTransform> progress;
        engine::Ref<engine::RawImage> progressImage;
        engine::Vector2 size; ///< Of the fill when it reaches the top.
        engine::Ref<engine::GameObject> overWeight;
        float blinkSpeed = 2; ///< Pulses a second.
        float blinkScale = 0.25f;
        engine::Color green{0, 1, 0, 1};
        engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
        engine::Color red{1, 0, 0, 1};
        engine::Ref<engine::RectTransform> maxLine;
        engine::Ref<engine::RectTransform> maxLabel;
        float nonMaxLabelX = 0;
        float maxLabelX = 0;   ///< Where the label steps aside to when the line is near the top.
        float startY = 0.3f;   ///< The line's height before any upgrade, as a share of the bar.
        float maxLevel = 0.5f; ///< The share of the upgrades with which the line reaches the top.
    };
    explicit CapacityBar(Wiring wiring) : _wiring(std::move(wiring)) {}

    static CapacityBar* Instance() { return _instance; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCrusherUpgraded_Handler(CrusherUpgrades upgrade);

    void RefreshSize();
    engine::Color ColorOf(float fill) const;
    void SetBlinking(bool isBlinking);
    engine::Routine Blink();

    static inline engine::Ref<CapacityBar> _instance;
    Wiring _wiring;
    engine::RoutineHandle _blink;
    float _lastFuelLevel = -1;
};

} // namespace game
