#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

enum class GameType;

/// A button that leads to the other mode.
class UISwitchSceneButton : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Button> switchSceneButton;
        GameType gameType{}; ///< The mode that it leads to.
    };
    explicit UISwitchSceneButton(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

/// Writes the running level from which the arena is open.
class UISwitchSceneButtonUpdater : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> levelIndexText;
    };
    explicit UISwitchSceneButtonUpdater(Wiring wiring) : _wiring(wiring) {}

private:
    void OnEnable() override;
    engine::Routine WriteLevel();

    Wiring _wiring;
};

} // namespace game
