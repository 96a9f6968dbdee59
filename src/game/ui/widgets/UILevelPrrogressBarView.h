#pragma once

#include "engine/scene/Component.h"

namespace game {

/// One level's mark on the way to the next style. The current level's mark pulses.
class UIProgressBarItem final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> complete;
        engine::Ref<engine::GameObject> notStarted;
        engine::Ref<engine::GameObject> current;
    };
    explicit UIProgressBarItem(Wiring wiring) : _wiring(wiring) {}

    void Init(int itemId);

private:
    void OnUpdate() override;

    Wiring _wiring;
};

/// The row of five marks that shows how far the next style is.
class UILevelPrrogressBarView final : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<UIProgressBarItem>> levelIndicators;
    };
    explicit UILevelPrrogressBarView(Wiring wiring) : _wiring(std::move(wiring)) {}

    void RefreshBar();

private:
    Wiring _wiring;
};

} // namespace game
