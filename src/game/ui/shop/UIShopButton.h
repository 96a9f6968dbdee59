#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The main menu's way into the shop, with a mark while an unlock is affordable.
class UIShopButton final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> shopNotification;
    };
    explicit UIShopButton(Wiring wiring) : _wiring(wiring) {}

    void G_OpenShop();
    void RefreshNotification();
    /// Goes by the price of a skin, whichever family is left.
    static bool ShouldEnableExclamationMark();

private:
    Wiring _wiring;
};

} // namespace game
