/*
 * Swings a pointer over a row of slots and turns the slot under its tip into a reward multiplier.
 * The slots do the detecting: each one measures its own distance to the tip every frame and writes
 * its value into the game, and a routine shows the result at the end of the frame. Construct must
 * run before StartGame and before the wait for a bad result, since both work on the slots that it
 * collects.
 */
#include "game/ui/widgets/MultiplyMiniGame.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/config/MiniGamesConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

namespace {

constexpr float SWING_DEGREES = 40;
constexpr float SELECTED_SCALE = 1.2f;
constexpr float SCALE_SPEED = 4; ///< Per second.

} // namespace

void MultiplyMiniGame::Construct(const MiniGameSettings& settings)
{
    _sign = settings.Sign;
    _slots = Host().GetComponentsInChildren<UIMultiplierGameSlot>();
    // Needs at least as many values as there are slots; surplus values stay unused.
    for (std::size_t i = 0; i < _slots.size(); ++i)
        _slots[i]->Initialize(*this, settings.Values.at(i), _sign);
    _isConstructed = true;
}

void MultiplyMiniGame::StartGame(int currentBaseReward)
{
    _baseReward = currentBaseReward;
    _wiring.pointerPivot->SetLocalRotation({});
    for (const engine::Ref<UIMultiplierGameSlot>& slot : _slots)
        slot->HideSelectedState();
    // Ends the loop of an earlier round, so that a second start still leaves one writer of the
    // texts.
    _texts.Stop();
    _texts = Service<ICoroutineRunnerService>().StartCoroutine(UpdateTexts());
    _isStarted = true;
}

void MultiplyMiniGame::StopGame()
{
    // The multiplier keeps its last value, so the result can still be read after the stop.
    _isStarted = false;
    _texts.Stop();
    _badResultWait.Stop();
}

void MultiplyMiniGame::StartDisposeWhenBadResultReached(engine::Action callback)
{
    _badResultWait.Stop();
    _badResultWait = Service<ICoroutineRunnerService>().StartCoroutine(WaitForBadResult(std::move(callback)));
}

bool MultiplyMiniGame::IsUnderSelector(const engine::GameObject& slot) const
{
    // Both points go through the same inverse transform, so a canvas scaled by 2 doubles the gap
    // in the world but not the distance compared here. A slot exactly at the limit counts as
    // selected.
    return engine::Distance(Host().InverseTransformPoint(slot.Position()),
                            Host().InverseTransformPoint(_wiring.selector->Position())) <= _wiring.slotSelectedDistance;
}

void MultiplyMiniGame::OnUpdate()
{
    if (!_isStarted)
        return;
    // At the default speed of 25 a full swing takes 2 pi / 25, about 0.25 seconds. A sine of 0.5
    // puts the pointer at 20 degrees.
    const auto swing = static_cast<float>(std::sin(engine::Time::UnscaledNow() * _wiring.speed));
    _wiring.pointerPivot->SetLocalEulerAngles({0, 0, swing * SWING_DEGREES});
}

engine::Routine MultiplyMiniGame::UpdateTexts()
{
    for (;;) {
        // By the end of the frame the slots have updated, so the texts show this frame's
        // multiplier. A base of 50 and a multiplier of 3 give "+150".
        co_await engine::EndOfFrame();
        if (_wiring.currentRewardValue)
            _wiring.currentRewardValue->SetText("+" + std::to_string(_baseReward * _currentMultiplierValue));
        if (_wiring.multiplierIndicator)
            _wiring.multiplierIndicator->SetText(_sign + std::to_string(_currentMultiplierValue));
    }
}

engine::Routine MultiplyMiniGame::WaitForBadResult(engine::Action callback)
{
    const int exitValue = _slots.at(0)->Value();
    // The lambda may refer to the local because the suspended routine keeps it alive. Values are
    // compared, not slots, so another slot with the same value ends the wait too.
    co_await engine::Until([&] { return _currentMultiplierValue == exitValue; });
    callback();
}

void UIMultiplierGameSlot::Initialize(MultiplyMiniGame& game, int value, std::string sign)
{
    _game = game;
    _value = value;
    _sign = std::move(sign);
    Refresh();
}

void UIMultiplierGameSlot::Refresh()
{
    _wiring.valueText->SetText(_sign + std::to_string(_value));
}

void UIMultiplierGameSlot::HideSelectedState()
{
    if (_wiring.selectedState)
        _wiring.selectedState->SetActive(false);
}

void UIMultiplierGameSlot::OnUpdate()
{
    if (!_game)
        return;
    const bool isSelected = _game->IsUnderSelector(Host());
    // Nothing is written while the tip is between slots, so the last multiplier holds until
    // another slot is reached.
    if (isSelected)
        _game->SetCurrentMultiplierValue(_value);
    const engine::Vector3 scale(isSelected ? SELECTED_SCALE : 1);
    Host().SetLocalScale(engine::MoveTowards(Host().LocalScale(), scale, SCALE_SPEED * engine::Time::DeltaTime()));
}

} // namespace game
