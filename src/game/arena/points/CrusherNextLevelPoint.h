#pragma once

#include "engine/core/Event.h"
#include "game/arena/points/CrusherPoint.h"

namespace game {

/// Appears when the arena is cleared, and offers the next one while the creature stands here.
class CrusherNextLevelPoint : public CrusherPoint {
public:
    /// `owner` is what is shown and hidden: this object or one above it.
    CrusherNextLevelPoint(engine::GameObject& owner, float radius) : CrusherPoint(radius), _owner(owner) {}

    engine::Event<bool> OnStateChanged;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    bool IsShown() const { return _owner->IsActiveSelf(); }

private:
    void OnPlayerEnter(CrusherCreaturePlayer& player) override;
    void OnPlayerExit() override;
    void SetShown(bool isShown) const;

    engine::Ref<engine::GameObject> _owner;
};

} // namespace game
