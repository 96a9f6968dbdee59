/*
 * Shows a ring where a touch begins and moves the knob with the drag, keeping both in canvas
 * units. OnTouchStart must come before OnTouch, as it sets the origin and reach that the drag is
 * measured by.
 */
#include "game/arena/ui/CrusherJoystick.h"

#include "engine/canvas/RectTransform.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

void CrusherJoystick::OnCreate()
{
    _instance = this;
    Hide();
}

engine::Vector2 CrusherJoystick::ToCanvas(engine::Vector2 screenPosition) const
{
    // At a canvas scale of 1.5, a touch 540 pixels across lies at 360 units.
    return screenPosition / engine::Vector2(_wiring.canvas->LocalScale());
}

void CrusherJoystick::OnTouchStart(engine::Vector2 screenPosition)
{
    _touchStartPos = ToCanvas(screenPosition);
    _wiring.outJoystick->Host().SetActive(true);
    _wiring.outJoystick->SetAnchoredPosition(_touchStartPos);
    _wiring.inJoystick->SetAnchoredPosition({});
    _reach = Service<ResourcesService>().GetGameConfig().CrusherMovementConfig->CrusherMaxScreenDist;
}

void CrusherJoystick::OnTouch(engine::Vector2 screenPosition) const
{
    // The knob is placed relative to the ring's centre. With a reach of 100, a drag of (300, 400)
    // is cut to (60, 80), keeping its direction.
    _wiring.inJoystick->SetAnchoredPosition(engine::ClampLength(ToCanvas(screenPosition) - _touchStartPos, _reach));
}

void CrusherJoystick::Hide() const
{
    _wiring.outJoystick->Host().SetActive(false);
}

} // namespace game
