#pragma once

#include "game/services/screens/UIPanel.h"

namespace engine {
class Text;
}

namespace game {

class UIPopup;

/// Announces the resume reward. Its object is built inactive.
class BeforePart final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> rewardText;
    };
    explicit BeforePart(Wiring wiring) : _wiring(wiring) {}

    void SetReward(int reward);

private:
    Wiring _wiring;
};

/// Flies the resume reward to the coin counter and pays it, also when the panel has been hidden meanwhile. Its object
/// is built inactive.
class AfterInterPart final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> effectSource;
        engine::Ref<engine::Text> rewardText;
    };
    explicit AfterInterPart(Wiring wiring) : _wiring(wiring) {}

    void Run(engine::Action onClose, int reward, float closeDelay);
    /// Whether the latest Run has come as far as paying.
    bool HasPaid() const { return _hasPaid; }

private:
    void Pay(int reward, float closeDelay);

    Wiring _wiring;
    engine::Action _onClose;
    bool _hasPaid = false;
    bool _wasCounterVisible = false;
};

/// The resume interstitial: announces a coin reward, shows the ad, pays, and puts back what was on the screen.
class AppOpenInterstitialPanel final : public UIPanel {
public:
    struct Wiring {
        UIPanel::Wiring panel;
        engine::Ref<BeforePart> beforePart;
        engine::Ref<AfterInterPart> afterPart;
        int reward = 50;         ///< Coins.
        float interDelay = 1.5f; ///< Seconds of game time before the ad.
        float closeDelay = 1;    ///< Seconds of game time after the payment.
    };
    explicit AppOpenInterstitialPanel(Wiring wiring) : UIPanel(wiring.panel), _wiring(wiring) {}

    /// True from the start of the sequence until the screen is restored.
    static inline bool IsActive = false;
    /// Starts the sequence, provided that an interstitial is ready.
    static void ShowIfAdIsReady();

private:
    enum class Stage { Idle, Announcing, Paying };

    void OnShow() override;
    void OnDestroy() override;
    void ShowAd();
    void OnAdFinished();
    void Close();

    Wiring _wiring;
    Stage _stage = Stage::Idle;
    engine::Ref<UIPanel> _panelToRestore;
    engine::Ref<UIPopup> _popupToRestore;
    bool _shouldShowShop = false;
    bool _wasInputActive = false;
};

} // namespace game
