/*
 * Opens web pages from buttons: the support form with the device's details in its query, or a
 * fixed address with an optional analytics event.
 */
#include "game/ui/widgets/LinkButtons.h"

#include "device/DeviceInfo.h"
#include "device/Links.h"
#include "engine/canvas/Button.h"
#include "game/config/GameConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"
#include "game/services/analytics/AppMetricaCustomEvents.h"

#include <fmt/core.h>

namespace game {

using device::Links;

std::string OpenSupportFormButton::FormUrl(std::string_view address, const device::DeviceInfo& device)
{
    std::string osVersion = device.operatingSystem;
    // Keeps digits and dots only, so "Android 12.1" becomes "12.1" and needs no escaping, unlike
    // the other two values.
    std::erase_if(osVersion, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    // The address must not have a query of its own, since the question mark is added here.
    return fmt::format("{}?devname={}&osver={}&appver={}", address, Links::Escape(device.model), osVersion,
                       Links::Escape(device.applicationVersion));
}

void OpenSupportFormButton::OnEnable()
{
    _subscriptions.Add(
        _wiring.openSupportFormButton->OnClick.Subscribe(this, &OpenSupportFormButton::OpenSupportFormButton_OnClick));
}

void OpenSupportFormButton::OnDisable()
{
    _subscriptions.Clear();
}

void OpenSupportFormButton::OpenSupportFormButton_OnClick()
{
    const OtherSettingsConfig& settings = Service<ResourcesService>().GetGameConfig().OtherSettingsConfig;
    Links::Open(FormUrl(settings.AndroidSupportFormUrl, device::DeviceInfo::Current()));
}

void OpenURLButton::OnClick()
{
    Links::Open(URL());
    // An empty name or one of whitespace alone reports nothing; the page opens either way.
    if (_wiring.appMetricaEventName.find_first_not_of(" \t\r\n") != std::string::npos)
        AppMetricaCustomEvents::ReportEvent(_wiring.appMetricaEventName);
}

} // namespace game
