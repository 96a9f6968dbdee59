/*
 * Paces and shows the game's ads through static SDK calls and turns the SDK's events back into the
 * caller's continuations. A full-screen request stores its continuation, covers the screen, hides
 * the banner and then calls the SDK; a close, a failure or a refusal leads to EndFullScreenAd,
 * which undoes this before the continuation runs. Interstitials share one callback slot and videos
 * one checker, so the gates must keep two interstitials from overlapping. Init has to run before
 * any show, since it creates the loading screen.
 */
#include "game/services/AdsService.h"

#include "device/Reachability.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/common/CustomDebug.h"
#include "game/config/GameConfig.h"
#include "game/services/GameObjectsService.h"
#include "game/services/IInputService.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/AdLoadingScreen.h"
#include "game/services/screens/IInterstitialPanel.h"
#include "game/services/screens/ScreenService.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "sdk/core/Halvoren.h"

namespace game {

using engine::Action;
using sdk::AdActionResultType;
using sdk::AdType;
using sdk::HalvorenAdvertising;

namespace {

constexpr float FIRST_BANNER_DELAY = 1; ///< Real seconds.

void DisplayBanner()
{
    HalvorenAdvertising::DisplayBanner(HalvorenAdvertising::BannerPlacement());
}

/// Runs a continuation at most once. It is taken out first, since it may well request the next ad.
void RunOnce(Action& continuation)
{
    if (const Action action = std::exchange(continuation, {}))
        action();
}

} // namespace

AdsService::Timer::Timer(float timeInterval) : _timeInterval(timeInterval)
{
    if (timeInterval < 0)
        throw std::out_of_range("timeInterval");
}

void AdsService::Timer::Restart()
{
    _currentTime = 0;
    _isComplete = false;
}

// Time stops adding up once the interval is reached, until Restart. An interval of 0 is complete
// only after the first tick, not on construction; with 30 and ticks of 0.5 it takes 60 ticks.
void AdsService::Timer::Tick(float deltaTime)
{
    if (_isComplete)
        return;
    _currentTime += deltaTime;
    _isComplete = _currentTime >= _timeInterval;
}

AdsService::RewardedChecker::RewardedChecker(Action onRewardedSuccess, Action onRewardedFailed)
    : _onRewardedSuccess(std::move(onRewardedSuccess)), _onRewardedFailed(std::move(onRewardedFailed))
{}

void AdsService::RewardedChecker::OnRewarded()
{
    _isRewarded = true;
    CheckState();
}

void AdsService::RewardedChecker::OnClosed()
{
    _isClosed = true;
    CheckState();
}

void AdsService::RewardedChecker::OnFailed()
{
    _isFailed = true;
    RunOnce(_onRewardedFailed);
}

// Called from both events, so whichever comes second starts the success continuation. A failure
// blocks it for good, and RunOnce keeps a repeated close from running it twice.
void AdsService::RewardedChecker::CheckState()
{
    if (_isClosed && _isRewarded && !_isFailed)
        RunOnce(_onRewardedSuccess);
}

AdsService::AdsService(ResourcesService& resourcesService, GameObjectsService& gameObjectsService,
                       ScreenService& screenService, IInputService& inputService, GameType type,
                       const bool& isAppOpenInterstitialActive)
    : _resourcesService(resourcesService), _gameObjectsService(gameObjectsService), _screenService(screenService),
      _inputService(inputService), _type(type), _isAppOpenInterstitialActive(isAppOpenInterstitialActive)
{}

void AdsService::Init()
{
    InitializeTimer();
    // The subscription comes before the IsInitialized() check at the end, so an SDK that gets
    // ready in between is not missed. If both paths reach InitializeAds, its flag lets only the
    // first through.
    _subscriptions.Add(sdk::Halvoren::OnInitialized.Subscribe(this, &AdsService::InitializeAds));
    _subscriptions.Add(HalvorenAdvertising::OnAdLoaded.Subscribe(this, &AdsService::OnAdLoaded_Handler));
    _subscriptions.Add(HalvorenAdvertising::OnAdOpened.Subscribe(this, &AdsService::OnAdOpened_Handler));
    _subscriptions.Add(HalvorenAdvertising::OnAdShowFailed.Subscribe(this, &AdsService::OnAdShowFailed_Handler));
    _subscriptions.Add(HalvorenAdvertising::OnAdClosed.Subscribe(this, &AdsService::OnAdClosed_Handler));
    _subscriptions.Add(
        HalvorenAdvertising::OnRewardedVideoAdRewarded.Subscribe(this, &AdsService::OnRewardedVideoAdRewarded_Handler));

    _adLoadingScreen = _gameObjectsService.LoadScreen<AdLoadingScreen>();
    _adLoadingScreen->Hide();

    if (sdk::Halvoren::IsInitialized())
        InitializeAds();
}

void AdsService::InitializeAds()
{
    if (std::exchange(_isInitialized, true))
        return;
    CustomDebug::Log("[ADS] OnSdkInitialized");
    // The call is tied to this service so that KillAll(this) in Dispose cancels a banner still
    // waiting.
    engine::Tween::DelayedCall(this, FIRST_BANNER_DELAY, DisplayBanner);
}

void AdsService::Update()
{
    _timer.Tick(engine::Time::DeltaTime());
}

void AdsService::Dispose()
{
    _subscriptions.Clear();
    engine::Tween::KillAll(this);
    // At quit the SDK may be gone already.
    if (_isInitialized && sdk::Halvoren::Instance())
        HalvorenAdvertising::HideBanner();
}

void AdsService::InitializeTimer()
{
    const AdsConfig& config = _resourcesService.GetGameConfig().AdsConfig;
    _timer = Timer(static_cast<float>(_type == GameType::Marovane ? config.CoreDelayBetweenInterstitials
                                                                  : config.MetaDelayBetweenInterstitials));
}

void AdsService::Enable()
{
    _isActive = true;
    _timer.Restart();
}

void AdsService::Disable()
{
    _isActive = false;
    _timer.Restart();
}

bool AdsService::IsCanShowInterstitial(const std::string& placement) const
{
    // A second interstitial would take the place of the resume's, whose sequence would then never end.
    return !_isAppOpenInterstitialActive && _timer.IsComplete() && _isActive && device::IsOnline() &&
           HalvorenAdvertising::IsAdAvailable(AdType::Interstitial, placement);
}

bool AdsService::IsCanShowAppOpenInterstitial(const std::string& placement) const
{
    // The flag is up from the moment a warning panel is requested, before the SDK knows of an ad,
    // so a resume cannot put a second interstitial in its way.
    return !_isInterstitialUnderWay && HalvorenAdvertising::IsAdAvailable(AdType::Interstitial, placement);
}

bool AdsService::IsCanShowRewarded(const std::string& placement) const
{
    return HalvorenAdvertising::IsAdAvailable(AdType::RewardedVideo, placement) && device::IsOnline();
}

void AdsService::ShowInterstitial(const std::string& placement, WarningPanelType type, Action callback,
                                  PreviousPanel previous)
{
    _timer.Restart();
    _inputService.EnableInput(false);
    _isInterstitialUnderWay = true;
    const Action continuation = [this, callback = std::move(callback)] {
        // The flag falls before the callback, so code in it that asks the app-open gate no longer
        // finds this ad in the way, while the input returns only afterwards.
        _isInterstitialUnderWay = false;
        if (callback)
            engine::Guarded(callback);
        _inputService.EnableInput(true);
    };
    const Action showAd =
        engine::Bind(this, [this, placement, continuation] { ShowInterstitial(placement, continuation); });

    _screenService.ShowPanelByType(UIPanelType::INTERSTITIAL, previous);
    // The cast gives null when the current panel cannot announce ads; then, as for any other
    // warning type, the ad starts without a warning.
    auto* panel = dynamic_cast<IInterstitialPanel*>(_screenService.CurrentPanel());
    if (panel && type == WarningPanelType::SplashScreen)
        panel->ShowInterSplashScreen(showAd);
    else if (panel && type == WarningPanelType::TimerPanel)
        panel->ShowTimerPanel(showAd);
    else
        showAd();
}

void AdsService::ShowAppOpenInterstitial(const std::string& placement, Action onComplete)
{
    ShowInterstitial(placement, std::move(onComplete));
}

void AdsService::ShowInterstitial(const std::string& placement, Action callback)
{
    // Stored before the SDK is called, so that even an immediate answer finds it.
    // BeginFullScreenAd runs as an argument, hence the screen is covered and the banner hidden
    // before the show is requested.
    _interstitialClosedCallback = std::move(callback);
    HalvorenAdvertising::ShowInterstitialVideo(placement, BeginFullScreenAd(AdType::Interstitial));
}

void AdsService::ShowRewarded(const std::string& placement, Action callback, Action onRewardedFailed)
{
    _rewardedChecker.emplace(std::move(callback), std::move(onRewardedFailed));
    HalvorenAdvertising::ShowRewardVideo(placement, BeginFullScreenAd(AdType::RewardedVideo));
}

sdk::AdResultCallback AdsService::BeginFullScreenAd(AdType type)
{
    _adLoadingScreen->Show();
    HalvorenAdvertising::HideBanner();

    // A show that the SDK refuses raises no event: only this callback hears of it.
    return engine::Bind(this, [this, type, request = ++_requestCount](AdActionResultType result) {
        const bool isRefused = result == AdActionResultType::NoInternet || result == AdActionResultType::NotAvailable;
        // Only the latest open request may fail here. Say request 1 fails by event:
        // EndFullScreenAd raises the count to 2, and a late refusal carrying 1 is ignored, so the
        // failure is not handled twice.
        if (isRefused && request == _requestCount)
            OnAdShowFailed_Handler(type);
    });
}

void AdsService::OnAdLoaded_Handler(AdType type)
{
    if (type == AdType::Interstitial)
        CustomDebug::Log("[ADS] On inter ready ");
    else if (type == AdType::Banner)
        OnAdBannerLoaded.Raise();
}

void AdsService::OnAdOpened_Handler(AdType type)
{
    if (type == AdType::Banner)
        OnAdBannerLoaded.Raise();
}

void AdsService::OnAdClosed_Handler(AdType type)
{
    if (type == AdType::Interstitial) {
        // Comes before the continuation, which may request the next ad: cleaning up afterwards
        // would hide that ad's loading screen and bring the banner back.
        EndFullScreenAd();
        _timer.Restart();
        RunOnce(_interstitialClosedCallback);
        OnInterstitialSuccess.Raise();
    } else if (type == AdType::RewardedVideo && _rewardedChecker) {
        EndFullScreenAd();
        // The checker stays in place after the close, because the reward may still arrive. Closing
        // a video restarts the interstitials' cool-down too.
        _rewardedChecker->OnClosed();
        _timer.Restart();
    }
}

// No cool-down restart and no OnInterstitialSuccess here, but the interstitial's continuation runs
// as after a close, so the caller's flow goes on.
void AdsService::OnAdShowFailed_Handler(AdType type)
{
    if (type == AdType::Interstitial) {
        EndFullScreenAd();
        RunOnce(_interstitialClosedCallback);
    } else if (type == AdType::RewardedVideo && _rewardedChecker) {
        EndFullScreenAd();
        _rewardedChecker->OnFailed();
    }
}

void AdsService::OnRewardedVideoAdRewarded_Handler()
{
    if (_rewardedChecker)
        _rewardedChecker->OnRewarded();
}

void AdsService::EndFullScreenAd()
{
    ++_requestCount;
    _adLoadingScreen->Hide();
    DisplayBanner();
}

} // namespace game
