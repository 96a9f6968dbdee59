#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CrusherCreatureControllerBase;
enum class CreatureType;
struct GameConfig;

/// What the arena's player and its satellites share: the component that owns a controller, runs it, dresses it in the
/// shop's choices and passes on its death and its level.
class CrusherCreature : public engine::Component {
public:
    ~CrusherCreature() override;

    engine::Event<> OnPlayerDied;
    engine::Event<int> OnLevelChanged;

protected:
    CrusherCreature();

    static const GameConfig& LoadGameConfig();
    /// Takes the controller over and initialises it.
    void Run(std::unique_ptr<CrusherCreatureControllerBase> controller);
    CrusherCreatureControllerBase* Controller() const { return _creatureControllerBase.get(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void WearShopItems();
    void CreatureDiedHandler();
    void CreatureLevelChangedHandler(int level) { OnLevelChanged.Raise(level); }

    std::unique_ptr<CrusherCreatureControllerBase> _creatureControllerBase;
    engine::Subscriptions _subscriptions;
};

} // namespace game
