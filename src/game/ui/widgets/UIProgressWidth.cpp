/*
 * Smooths a progress bar in two stages. SetValue only sets a target; each update moves the value
 * towards it at a steady speed, while the bar's width eases towards the width of that value. Init
 * skips both stages and also applies the style's sprite and colour.
 */
#include "game/ui/widgets/UIProgressWidth.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/config/CounterNProgressBarConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {

constexpr float WIDTH_CATCH_UP = 4; ///< The share of the remaining width, per second.
constexpr float VALUE_SPEED = 2;    ///< Per second.

} // namespace

void UIProgressWidth::Init(float startValue)
{
    // Measured once, so later calls to Init keep the first width even if the object has been
    // resized.
    if (!_maxWidth)
        _maxWidth = engine::RectTransform::Of(Host()).Size().x;
    _value = _targetValue = startValue;
    WritePercents();
    if (const CounterNProgressBarData* look = Service<ResourcesService>().GetCounterNProgressBarConfig()[StyleKey()]) {
        _wiring.progressBarPointImage->SetSprite(look->ProgressBarSprite);
        _wiring.completedProgressBarImage->SetColor(look->ProgressBarCompleteColor);
    }
    SetBarWidth(WidthOfValue());
}

std::string UIProgressWidth::StyleKey() const
{
    return TinyPlayerData::SelectedCreatureName();
}

void UIProgressWidth::OnUpdate()
{
    const float deltaTime = engine::Time::DeltaTime();
    // The bar's own width is the state of this easing. In a frame of 0.02 seconds it covers 8% of
    // the remaining gap.
    SetBarWidth(engine::Lerp(_wiring.bar->SizeDelta().x, WidthOfValue(), WIDTH_CATCH_UP * deltaTime));
    _value = engine::MoveTowards(_value, _targetValue, VALUE_SPEED * deltaTime);
    WritePercents();
}

float UIProgressWidth::WidthOfValue() const
{
    // With a measured width of 300 and an offset of 20, a value of 0.5 gives 140.
    return _value * (_maxWidth.value_or(0) - _wiring.widthOffset);
}

void UIProgressWidth::SetBarWidth(float width)
{
    _wiring.bar->SetSizeDelta({width, _wiring.bar->SizeDelta().y});
}

void UIProgressWidth::WritePercents()
{
    if (_wiring.percentsText)
        _wiring.percentsText->SetText(std::to_string(engine::ToInt(_value * 100)) + "%");
}

} // namespace game
