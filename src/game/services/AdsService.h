#pragma once

#include "engine/core/Event.h"
#include "game/common/Enums.h"
#include "game/hub/IService.h"

namespace sdk {
enum class AdActionResultType;
enum class AdType;
} // namespace sdk

namespace game {

class AdLoadingScreen;
class GameObjectsService;
class IInputService;
class ResourcesService;
class ScreenService;

/// The game's one way to show an ad: it paces interstitials, announces them, covers the screen while an ad opens,
/// decides when a video counts as watched and keeps the banner up in between. Ask the matching gate before each show.
class AdsService : public engine::Object, public IUpdateableService {
public:
    /// The interstitials' cool-down, in scaled seconds.
    class Timer {
    public:
        /// Starts at once. Throws for a negative interval.
        explicit Timer(float timeInterval);

        float CurrentTime() const { return _currentTime; }
        float TimeInterval() const { return _timeInterval; }
        bool IsActive() const { return !_isComplete; }
        bool IsComplete() const { return _isComplete; }
        void Restart();
        void Tick(float deltaTime);

    private:
        float _timeInterval;
        float _currentTime = 0;
        bool _isComplete = false;
    };

    /// `isAppOpenInterstitialActive` is the resume interstitial's static flag, which outlives the service.
    AdsService(ResourcesService& resourcesService, GameObjectsService& gameObjectsService, ScreenService& screenService,
               IInputService& inputService, GameType type, const bool& isAppOpenInterstitialActive);

    /// The banner has loaded or opened.
    engine::Event<> OnAdBannerLoaded;
    /// An interstitial has closed and its continuation has run.
    engine::Event<> OnInterstitialSuccess;

    void Init() override;
    void Update() override;
    void Dispose() override;

    /// True once the SDK is ready.
    bool IsInitialized() const { return _isInitialized; }
    /// Whether interstitials are allowed at all.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    // These two also restart the cool-down.
    void Enable();
    void Disable();
    /// Starts a new cool-down with the interval that is configured now.
    void InitializeTimer();

    bool IsCanShowInterstitial(const std::string& placement) const;
    /// Ignores the cool-down and IsActive, but not an interstitial that is under way.
    bool IsCanShowAppOpenInterstitial(const std::string& placement) const;
    bool IsCanShowRewarded(const std::string& placement) const;

    /// The input stays off until `callback` has run, which it does whether the ad closes or fails.
    void ShowInterstitial(const std::string& placement, WarningPanelType type, engine::Action callback,
                          PreviousPanel previous);
    /// No warning, and the input is left alone.
    void ShowAppOpenInterstitial(const std::string& placement, engine::Action onComplete);
    /// `callback` runs once the video has been both rewarded and closed. One closed early runs neither continuation.
    void ShowRewarded(const std::string& placement, engine::Action callback, engine::Action onRewardedFailed = {});

private:
    /// The outcome of one rewarded video, whose reward and close may come in either order.
    class RewardedChecker {
    public:
        RewardedChecker(engine::Action onRewardedSuccess, engine::Action onRewardedFailed);

        void OnRewarded();
        void OnClosed();
        void OnFailed();

    private:
        void CheckState();

        engine::Action _onRewardedSuccess;
        engine::Action _onRewardedFailed;
        bool _isClosed = false;
        bool _isRewarded = false;
        bool _isFailed = false;
    };

    void InitializeAds();
    void ShowInterstitial(const std::string& placement, engine::Action callback);
    std::function<void(sdk::AdActionResultType)> BeginFullScreenAd(sdk::AdType type);
    void EndFullScreenAd();

    void OnAdLoaded_Handler(sdk::AdType type);
    void OnAdOpened_Handler(sdk::AdType type);
    void OnAdClosed_Handler(sdk::AdType type);
    void OnAdShowFailed_Handler(sdk::AdType type);
    void OnRewardedVideoAdRewarded_Handler();

    ResourcesService& _resourcesService;
    GameObjectsService& _gameObjectsService;
    ScreenService& _screenService;
    IInputService& _inputService;
    GameType _type;
    const bool& _isAppOpenInterstitialActive;

    Timer _timer{0};
    engine::Ref<AdLoadingScreen> _adLoadingScreen;
    engine::Action _interstitialClosedCallback;
    std::optional<RewardedChecker> _rewardedChecker;
    int _requestCount = 0; ///< Moves on as a request begins or ends, which makes a late answer to it stale.
    bool _isInterstitialUnderWay = false;
    bool _isInitialized = false;
    bool _isActive = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
