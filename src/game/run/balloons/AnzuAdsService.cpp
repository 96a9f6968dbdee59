/*
 * Brings up the in-level advertising and passes show, hide and reset requests to the level's
 * balloon and the finish's balloons. Init has to run first, as it fetches the level service and
 * spawns the balloon; InitializeSDK then sets the flag that the other calls check. Until that flag
 * is set, those calls do nothing.
 */
#include "game/run/balloons/AnzuAdsService.h"

#include "engine/camera/Camera.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/balloons/AnzuBalloonController.h"
#include "game/run/finish_path/LevelFinishController.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/GameObjectsService.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/Halvoren.h"
#include "sdk/privacy/IConsentManager.h"
#include "vendors/InLevelAds.h"

namespace game {

namespace {

struct ConsentData {
    bool hasConsent = false;
    std::string consentString;
};

/// Where the consent form applies, the consent string speaks for the player.
ConsentData GetGDPRConsentData()
{
    // Consent is reported as given when there is no consent manager or the player has no choice to
    // change. Otherwise the flag is false and only the string tells what was agreed to.
    const auto* consentManager = sdk::Resolve<sdk::IConsentManager>();
    return {.hasConsent = !consentManager || !consentManager->IsUserConsentMutable(),
            .consentString = sdk::AppUtility().GetCachedStringValue("IABTCF_TCString")};
}

} // namespace

void AnzuAdsService::Init()
{
    _levelsMangerService = Service<LevelsMangerService>();
    _balloonController = _gameObjectsService.SpawnAnzuBalloon().RequireComponent<AnzuBalloonController>();
    _balloonController->Host().SetActive(false);
}

// Consent is handed over before Start, so that the advertising does not begin without it. The flag
// comes last, once everything is set up.
void AnzuAdsService::InitializeSDK()
{
    const ConsentData consent = GetGDPRConsentData();
    vendors::IInLevelAds& ads = vendors::InLevelAds();
    ads.SetConsent(consent.hasConsent, consent.consentString);
    ads.SetManualCamera(engine::Camera::Main());
    ads.Start();
    _isInitialized = true;
}

void AnzuAdsService::Enable()
{
    LevelFinishController* finish = BalloonFinish();
    if (!finish)
        return;
    // Has to precede the controller's Enable, which subscribes to the finish stored here.
    _balloonController->InitializeForLevel(*finish);
    _balloonController->Enable();
    // Activated last, when the entry flight has already put the balloon at its starting point, so
    // it does not appear at its old place.
    _balloonController->Host().SetActive(true);
}

// Checks only the flag, not the kind of finish, so the balloon can be put away on any level.
void AnzuAdsService::Disable()
{
    if (_isInitialized)
        _balloonController->Disable();
}

void AnzuAdsService::DisableFinishBalloon()
{
    if (LevelFinishController* finish = BalloonFinish())
        finish->DisableFinishBalloons();
}

void AnzuAdsService::ResetBalloon()
{
    if (_isInitialized)
        _balloonController->Reset();
}

void AnzuAdsService::ResetFinishBalloon()
{
    if (LevelFinishController* finish = BalloonFinish())
        finish->ResetFinishBalloons();
}

// The flag is checked before the level service is used. The pointer cast gives null for another
// kind of finish, which callers take as "nothing to do". A level has to be loaded by then.
LevelFinishController* AnzuAdsService::BalloonFinish() const
{
    if (!_isInitialized)
        return nullptr;
    return dynamic_cast<LevelFinishController*>(&_levelsMangerService->CurrentLevelController()->FinishController());
}

} // namespace game
