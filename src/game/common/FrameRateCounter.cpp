#include "game/common/FrameRateCounter.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

namespace game {

using engine::Time;

void FrameRateCounter::OnEnable()
{
    _text = Host().RequireComponent<engine::Text>();
}

void FrameRateCounter::OnUpdate()
{
    if (Time::UnscaledNow() <= _timer)
        return;
    // The inverse of a float sixtieth lies just below 60.
    constexpr float ROUNDING_MARGIN = 0.001f;
    _text->SetText(std::to_string(engine::FloorToInt(1 / Time::UnscaledDeltaTime() + ROUNDING_MARGIN)));
    _timer = Time::UnscaledNow() + _wiring.refreshRate;
}

} // namespace game
