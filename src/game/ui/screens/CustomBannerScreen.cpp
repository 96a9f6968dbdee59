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
    Service<AdsService>().OnAdBannerLoaded.Subscribe(this, &CustomBannerScreen::OnAdBannerLoaded);
}

void CustomBannerScreen::OnAdBannerLoaded()
{
    Host().SetActive(false);
    Service<AdsService>().OnAdBannerLoaded.Unsubscribe(this);
}

} // namespace game
