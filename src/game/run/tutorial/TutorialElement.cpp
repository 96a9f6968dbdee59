/*
 * Registers a tutorial zone with TutorialService on creation, then turns the player's trigger
 * events into step events while enabled. Other colliders are ignored.
 */
#include "game/run/tutorial/TutorialElement.h"

#include "game/common/CollisionHandler.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/tutorial/TutorialService.h"

namespace game {

void TutorialElement::OnCreate()
{
    Service<TutorialService>().RegisterTutorialElement(*this);
}

void TutorialElement::OnEnable()
{
    _subscriptions.Add(
        _wiring.collisionHandler->OnEnterTrigger.Subscribe(this, &TutorialElement::OnEnterTrigger_Handler));
    _subscriptions.Add(
        _wiring.collisionHandler->OnExitTrigger.Subscribe(this, &TutorialElement::OnExitTrigger_Handler));
}

void TutorialElement::OnDisable()
{
    StopListening();
}

void TutorialElement::OnEnterTrigger_Handler(engine::Collider& other)
{
    // Entering doesn't end the listening, so OnStepStarted can be raised again before the first
    // exit.
    if (CreaturePlayer::Of(other))
        OnStepStarted.Raise();
}

void TutorialElement::OnExitTrigger_Handler(engine::Collider& other)
{
    if (!CreaturePlayer::Of(other))
        return;
    // Listening ends before the event goes out, so a second exit can't finish the step twice.
    StopListening();
    OnStepFinished.Raise();
}

void TutorialElement::StopListening()
{
    _subscriptions.Clear();
}

} // namespace game
