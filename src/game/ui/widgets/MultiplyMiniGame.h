#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class UIMultiplierGameSlot;
struct MiniGameSettings;

/// A pointer that swings 40 degrees to each side over a row of multiplier slots, in real time.
class MultiplyMiniGame final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> pointerPivot;
        engine::Ref<engine::GameObject> selector;      ///< The pointer's tip.
        engine::Ref<engine::Text> multiplierIndicator; ///< Optional.
        engine::Ref<engine::Text> currentRewardValue;  ///< Optional.
        float speed = 25;                              ///< Radians of the swing's phase per second.
        /// How near the tip selects a slot, in this object's units, so that it is the same on every screen.
        float slotSelectedDistance = 1;
    };
    explicit MultiplyMiniGame(Wiring wiring) : _wiring(wiring) {}

    /// Gives the active slots under this object their values, in hierarchy order.
    void Construct(const MiniGameSettings& settings);
    void StartGame(int currentBaseReward);
    /// Freezes the pointer and the texts, and ends the wait for a bad result.
    void StopGame();
    /// Calls back as soon as the multiplier is that of the first slot.
    void StartDisposeWhenBadResultReached(engine::Action callback);

    bool IsConstructed() const { return _isConstructed; }
    int CurrentMultiplierValue() const { return _currentMultiplierValue; }
    void SetCurrentMultiplierValue(int value) { _currentMultiplierValue = value; }
    bool IsUnderSelector(const engine::GameObject& slot) const;

private:
    void OnUpdate() override;
    engine::Routine UpdateTexts();
    engine::Routine WaitForBadResult(engine::Action callback);

    Wiring _wiring;
    std::vector<engine::Ref<UIMultiplierGameSlot>> _slots;
    std::string _sign;
    int _baseReward = 0;
    int _currentMultiplierValue = 1;
    bool _isConstructed = false;
    bool _isStarted = false;
    engine::RoutineHandle _texts;
    engine::RoutineHandle _badResultWait;
};

/// One multiplier of the row. It grows, and becomes the game's multiplier, while the pointer is on it.
class UIMultiplierGameSlot final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> valueText;
        engine::Ref<engine::GameObject> selectedState; ///< Optional.
    };
    explicit UIMultiplierGameSlot(Wiring wiring) : _wiring(wiring) {}

    void Initialize(MultiplyMiniGame& game, int value, std::string sign);
    void Refresh();
    void HideSelectedState();
    int Value() const { return _value; }

private:
    void OnUpdate() override;

    Wiring _wiring;
    engine::Ref<MultiplyMiniGame> _game;
    int _value = 0;
    std::string _sign;
};

} // namespace game
