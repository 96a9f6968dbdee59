/*
 * Sets the finger's x from a sine of the time; at speed 3 a full swing takes about 2.1 seconds.
 */
#include "game/ui/widgets/UITutorialFinger.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

namespace game {

void UITutorialFinger::OnUpdate()
{
    const auto swing = static_cast<float>(std::sin(engine::Time::Now() * _wiring.speed));
    _wiring.finger->SetAnchoredPosition({_wiring.distance * swing, 0});
}

} // namespace game
