#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPopup.h"

namespace game {

class CrusherUIUpgradeView;

/// The arena's upgrades. Each is offered for its price, or for an ad while the player cannot pay.
class CrusherUpgradesPopup final : public UIPopup {
public:
    struct Wiring {
        UIPopup::Wiring popup;
        std::vector<engine::Ref<CrusherUIUpgradeView>> upgradeViews;
    };
    explicit CrusherUpgradesPopup(Wiring wiring) : UIPopup(wiring.popup), _wiring(std::move(wiring)) {}

    /// Brings every view's level, price and offer up to date.
    void InitViews() const;

private:
    void OnShow() override;
    void OnHide() override;
    void Refresh() const;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game
