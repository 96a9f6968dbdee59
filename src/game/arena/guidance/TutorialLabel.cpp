/*
 * Runs the hints frame by frame: while a label is showing, its update calls OnShownUpdate, where
 * the subclass decides when it goes. Condition labels ask IsPassed; waypoint labels measure the
 * distance to the current creature.
 */
#include "game/arena/guidance/TutorialLabel.h"

#include "engine/canvas/Text.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

const std::string& TutorialLabel::Text() const
{
    return _wiring.text->GetText();
}

void TutorialLabel::SetText(std::string_view text) const
{
    _wiring.text->SetText(text);
}

void TutorialLabel::SetActive(bool isActive)
{
    // The flag is kept apart from the child object, so a label without one still runs its checks.
    _isShowing = isActive;
    if (_wiring.label)
        _wiring.label->SetActive(isActive);
}

void TutorialLabel::OnCreate()
{
    // Hide is virtual, so an override's side effects happen here too.
    if (_wiring.hideOnAwake)
        Hide();
}

void TutorialLabel::OnUpdate()
{
    if (_isShowing)
        OnShownUpdate();
}

void ConditionTutorialLabel::OnShownUpdate()
{
    if (IsPassed()) {
        // Hiding ends the polling, so OnPassed runs once per showing.
        OnPassed();
        Hide();
    }
}

void WaypointTutorialLabel::OnCreate()
{
    TutorialLabel::OnCreate();
    auto& playerService = Service<CrusherPlayerService>();
    // Catches a creature spawned before this label existed.
    if (const CrusherCreaturePlayer* player = playerService.Player())
        _player = player->Host();
    // For good, since a creature that dies is followed by a new one.
    playerService.OnPlayerSpawned.Subscribe(this, &WaypointTutorialLabel::OnPlayerSpawned_Handler);
}

void WaypointTutorialLabel::OnPlayerSpawned_Handler(CrusherCreaturePlayer& player)
{
    _player = player.Host();
}

void WaypointTutorialLabel::OnShownUpdate()
{
    if (_player && engine::Distance(_player->Position(), Host().Position()) < _minDistance)
        Hide();
}

} // namespace game
