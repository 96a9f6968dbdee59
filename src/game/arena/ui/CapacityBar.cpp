/*
 * Draws the carried bones against the upgraded capacity. Every frame it places the capacity line
 * from the upgrade's progress, scales the fill to that line, colours it by the room left, and
 * starts or stops the pulsing mark. An upgrade of the capacity also triggers a resize at once. The
 * pulse is a coroutine whose handle tells whether it is running.
 */
#include "game/arena/ui/CapacityBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"

namespace game {

namespace {

constexpr float LABEL_STEPS_ASIDE_ABOVE = 0.9f;

/// The bar goes by the upgrade alone, without what the running mode's length adds to it.
const PlayerUpgradeableSetting& Capacity()
{
    return CrusherUpgradesConfig::RequireSetting(CrusherUpgrades::Capacity);
}

float Fill()
{
    // Not capped: 30 bones with a capacity of 20 give 1.5.
    return static_cast<float>(TinyPlayerData::GetBones()) / Capacity().Value();
}

} // namespace

void CapacityBar::OnCreate()
{
    _instance = this;
    TinyPlayerData::OnCrusherUpgraded.Subscribe(this, &CapacityBar::OnCrusherUpgraded_Handler);
}

void CapacityBar::OnUpdate()
{
    RefreshSize();
    SetBlinking(Fill() >= 1);
}

void CapacityBar::OnCrusherUpgraded_Handler(CrusherUpgrades upgrade)
{
    if (upgrade == CrusherUpgrades::Capacity)
        RefreshSize();
}

void CapacityBar::RefreshSize()
{
    const PlayerUpgradeableSetting& capacity = Capacity();
    const float upgraded = engine::InverseLerp(capacity.BaseValue, capacity.MaxValue(), capacity.Value());
    // With startY 0.3 and maxLevel 0.5, a quarter of the upgrades is halfway to the top: 0.3 + 0.7
    // * 0.5 = 0.65 of the bar.
    const float line = engine::Lerp(_wiring.startY, 1, upgraded / _wiring.maxLevel);
    _wiring.maxLine->SetAnchoredPosition({_wiring.maxLine->AnchoredPosition().x, line * _wiring.size.y});
    _wiring.maxLabel->SetAnchoredPosition(
        {line > LABEL_STEPS_ASIDE_ABOVE ? _wiring.maxLabelX : _wiring.nonMaxLabelX, 0});

    const float fill = Fill();
    // A fill of 1 ends exactly at the line. Half full under a line at 0.65 gives 0.325 of the bar.
    const float level = fill * line;
    if (level == _lastFuelLevel)
        return;
    // The visible part of the texture shrinks with the rectangle, so the image is cropped, not
    // squashed.
    _wiring.progressImage->SetUvRect({0, 0, 1, level});
    _wiring.progress->SetSizeDelta({_wiring.size.x, _wiring.size.y * level});
    _wiring.progressImage->SetColor(ColorOf(fill));
    _lastFuelLevel = level;
}

engine::Color CapacityBar::ColorOf(float fill) const
{
    const float room = 1 - fill;
    // Two blends meet at yellow when half full. A fill of 0.25 leaves room 0.75, halfway from
    // yellow to green; a fill of 0.75 leaves 0.25, halfway from red to yellow.
    return room > 0.5f ? engine::Lerp(_wiring.yellow, _wiring.green, (room - 0.5f) * 2)
                       : engine::Lerp(_wiring.red, _wiring.yellow, room * 2);
}

void CapacityBar::SetBlinking(bool isBlinking)
{
    // Called every frame, so a running pulse must not be started again, which would reset its
    // phase.
    if (isBlinking && !_blink) {
        _blink = StartCoroutine(Blink());
    } else if (!isBlinking) {
        _blink.Stop();
        // Stopping can catch the mark in mid-pulse, so its scale is put back to 1.
        if (_wiring.overWeight->LocalScale() != engine::Vec::One)
            _wiring.overWeight->SetLocalScale(1);
    }
}

engine::Routine CapacityBar::Blink()
{
    for (const double start = engine::Time::Now();;) {
        const auto seconds = static_cast<float>(engine::Time::Now() - start);
        // The absolute value makes each half wave a pulse, so blinkSpeed 2 gives one every half
        // second. With blinkScale 0.25 the mark swells from 1 to 1.25.
        const float pulse = std::abs(std::sin(seconds * engine::PI * _wiring.blinkSpeed));
        _wiring.overWeight->SetLocalScale(1 + _wiring.blinkScale * pulse);
        co_await engine::NextFrame();
    }
}

} // namespace game
