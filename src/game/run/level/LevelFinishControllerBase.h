#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>

namespace game {

class CollisionHandler;
class CreaturePlayer;

class ILevelFinishController {
public:
    virtual ~ILevelFinishController() = default;
    virtual void StartFinishMechanics(CreaturePlayer& creaturePlayer) = 0;
};

/// What the finish path and the pillars run share: the finish line, the player who crossed it, and the multiplier.
class LevelFinishControllerBase : public engine::Component, public ILevelFinishController {
public:
    /// The finish has run to its end.
    engine::Event<> OnPlayerFinished;
    engine::Event<> OnFinishLineEnter;

    engine::GameObject& FinishPoint() const;
    int FinishMultiplier() const { return _finishMultiplier; }
    void SetFinishMultiplier(int multiplier) { _finishMultiplier = multiplier; }

protected:
    explicit LevelFinishControllerBase(engine::Ref<CollisionHandler> finishHandler) : _finishHandler(finishHandler) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Hands the creature over to the finish, once. Anything but the player leaves the line armed.
    virtual void FinishEnter_Handler(engine::Collider& other);

    /// Runs `action` when the player first enters `trigger`, unless this component is disabled before that. Each action
    /// needs a trigger of its own.
    void OnFirstEntry(CollisionHandler& trigger, engine::Action action);

    /// The player's creature, when `collider` is its own.
    static CreaturePlayer* IsPlayer(const engine::Collider& collider);
    /// Tops the body up, so that growth still on its way counts for the finish.
    static void AddRequiredNodes(CreaturePlayer& creaturePlayer);
    void RaiseOnPlayerFinishedEvent() { OnPlayerFinished.Raise(); }
    void RaiseOnFinishLineEnterEvent() { OnFinishLineEnter.Raise(); }

    engine::Ref<CreaturePlayer> _player;

private:
    engine::Ref<CollisionHandler> _finishHandler;
    engine::Subscriptions _finishEntry;
    /// One for each trigger of OnFirstEntry, ended by the first entry.
    std::map<const CollisionHandler*, engine::Subscriptions> _firstEntries;
    int _finishMultiplier = 1;
};

} // namespace game
