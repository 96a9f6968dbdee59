/*
 * Hides its own object on the first banner-loaded event it receives, having subscribed one frame
 * after its start.
 */
#include "game/ui/screens/CustomBannerScreen.h"

#include "game/hub/ServicesHubBase.h"
#include "game/services/AdsService.h"

namespace game {

void CustomBannerScreen::OnStart()
{
    StartCoroutine(WaitForServices());
}

engine::Routine CustomBannerScreen::WaitForServices()
{
    co_await engine::NextFrame();
    _bannerLoaded.Add(Service<AdsService>().OnAdBannerLoaded.Subscribe(this, &CustomBannerScreen::OnAdBannerLoaded));
}

void CustomBannerScreen::OnAdBannerLoaded()
{
    Host().SetActive(false);
    // Dropping the subscription makes this one-shot, so later banner loads don't reach the
    // handler.
    _bannerLoaded.Clear();
}

} // namespace game
