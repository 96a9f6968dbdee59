/*
 * Turns the host toward its target each frame while the arrow is shown, and switches the renderers
 * off when the target is near.
 */
#include "game/arena/guidance/AbstractArrow.h"

#include "engine/render/Renderer.h"

namespace game {

void AbstractArrow::Show()
{
    _isShowing = true;
    Arrow().SetActive(true);
}

void AbstractArrow::Hide()
{
    _isShowing = false;
    Arrow().SetActive(false);
}

void AbstractArrow::OnUpdate()
{
    const engine::GameObject* target = _isShowing ? Target() : nullptr;
    if (!target)
        return;
    engine::Vector3 toTarget = target->Position() - Host().Position();
    // Flattened, so the arrow turns about the vertical axis and height doesn't count toward the
    // distance.
    toTarget.y = 0;
    Host().SetRotation(engine::LookRotation(toTarget));
    SetVisible(engine::Length(toTarget) > _wiring.invisibleDistance);
}

void AbstractArrow::SetVisible(bool isVisible)
{
    // Collected at first use; inactive children are included, as Hide may have switched the arrow
    // off.
    if (_renderers.empty())
        _renderers = Arrow().GetComponentsInChildren<engine::Renderer>(engine::Search::IncludeInactive);
    for (engine::Renderer* renderer : _renderers)
        renderer->SetEnabled(isVisible);
}

} // namespace game
