#pragma once

// The buttons that open a page in the browser.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace device {
struct DeviceInfo;
}

namespace engine {
class Button;
}

namespace game {

/// Opens the support form, and tells it the device and the game's version.
class OpenSupportFormButton final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Button> openSupportFormButton;
    };
    explicit OpenSupportFormButton(Wiring wiring) : _wiring(wiring) {}

    static std::string FormUrl(std::string_view address, const device::DeviceInfo& device);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenSupportFormButton_OnClick();

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

class OpenURLButton final : public engine::Component {
public:
    struct Wiring {
        std::string urlIOS;
        std::string urlAndroid;
        std::string appMetricaEventName; ///< Reported at each click, unless it is blank.
    };
    explicit OpenURLButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& URL() const { return _wiring.urlAndroid; }
    void OnClick();

private:
    Wiring _wiring;
};

} // namespace game
