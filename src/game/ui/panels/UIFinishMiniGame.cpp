/*
 * Runs the multiplier game for as long as its object is active and turns the result into creature
 * levels. Initialize must come first, as it sets up the game that OnEnable starts. A release of
 * the input or the delayed disposal leads to Finish, which closes the game and reports back.
 */
#include "game/ui/panels/UIFinishMiniGame.h"

#include "game/config/GameConfig.h"
#include "game/creature/CreatureLevel.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/PlayerService.h"
#include "game/run/pillars/CreatureFinishWithPillarsController.h"
#include "game/services/InputHandler.h"
#include "game/services/ResourcesService.h"
#include "game/ui/widgets/MultiplyMiniGame.h"

namespace game {

namespace {

/// Null unless the player's creature is on the pillars run.
CreatureLevel* PillarsCreatureLevel()
{
    CreaturePlayer* player = Service<PlayerService>().Player();
    auto* controller = player ? player->TryGetCurrentSnakeController<CreatureFinishWithPillarsController>() : nullptr;
    return controller ? &controller->Level() : nullptr;
}

const GameConfig& Config()
{
    return Service<ResourcesService>().GetGameConfig();
}

} // namespace

void UIFinishMiniGame::Initialize(engine::Action onCompleteCallback)
{
    _onComplete = std::move(onCompleteCallback);
    _wiring.multiplyMiniGame->Construct(Config().MiniGamesConfig.SecondFinishSettings);
}

void UIFinishMiniGame::OnEnable()
{
    _subscriptions.Add(_wiring.inputHandler->OnUp.Subscribe(this, &UIFinishMiniGame::Finish));
    const CreatureLevel* level = PillarsCreatureLevel();
    // Without a creature on the pillars run the game still starts, from level 0.
    _wiring.multiplyMiniGame->StartGame(level ? level->CurrentSnakeLevel() : 0);
    _disposeDelay = engine::Tween::DelayedCall(this, Config().SecondFinishConfig.MiniGameDisposeDelay, [this] {
        _wiring.multiplyMiniGame->StartDisposeWhenBadResultReached(engine::Bind(this, &UIFinishMiniGame::Finish));
    });
}

void UIFinishMiniGame::OnDisable()
{
    // Clears the input subscription and the pending delay, so neither can reach Finish after the
    // object is turned off.
    _subscriptions.Clear();
    _disposeDelay.Kill();
    _wiring.multiplyMiniGame->StopGame();
}

void UIFinishMiniGame::Finish()
{
    Host().SetActive(false);
    if (CreatureLevel* level = PillarsCreatureLevel())
        level->ChangeSnakeLevel(_wiring.multiplyMiniGame->CurrentMultiplierValue(), {.isDelayed = true});
    // The member is emptied before the call, so one Initialize leads to at most one callback, and
    // a new callback set from inside it is not lost.
    if (const engine::Action onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

} // namespace game
