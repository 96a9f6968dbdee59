#pragma once

// The screens of the stand-in ads.

#include "engine/assets/Record.h"
#include "engine/canvas/CanvasBuilder.h"
#include "vendors/Mediation.h"

namespace vendors {

/// A made-up advertiser.
struct Creative {
    std::string id;
    std::string title;
    std::string slogan;
    std::string action; ///< On the button that counts as a click.
    engine::SpritePtr art;
    engine::Color background;
    engine::Color glow;

    void Read(engine::RecordReader& read);
};

/// A full-screen ad with a countdown. Its close button, "AdClose", appears when the countdown has run out; that of a
/// rewarded ad is there from the start, and before the reward is earned it stops the countdown and asks first:
/// "AdGiveUp" closes the ad unrewarded, "AdResume" goes on watching.
class AdPlacard final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> status;
        engine::Ref<engine::Image> progress;
        engine::Ref<engine::GameObject> closeButton;
        engine::Ref<engine::GameObject> question; ///< Hidden at first.
        float seconds = 0;
        bool isRewarded = false;
    };
    explicit AdPlacard(Wiring wiring) : _wiring(wiring) {}

    engine::Event<> OnWatched;
    engine::Event<> OnClicked;
    engine::Event<> OnClosed;

    static AdPlacard& Open(const Creative& creative, float seconds, bool isRewarded);

private:
    void OnCreate() override { ShowProgress(); }
    void OnUpdate() override;
    void ShowProgress();
    /// Asks first while a reward is still to be earned.
    void OnCloseTapped();
    void Resume();
    void Close();

    Wiring _wiring;
    int _watchedSteps = 0; ///< Time in the background, or spent on the question, does not count.
    bool _isWatched = false;
    bool _isAsking = false;
};

/// A strip of 320 by 50 points at an edge of the safe area.
class BannerStrip final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> art;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> slogan;
    };
    explicit BannerStrip(Wiring wiring) : _wiring(wiring) {}

    engine::Event<> OnClicked;

    /// Hidden at first.
    static BannerStrip& Create(BannerPosition position);
    /// No creative hides the strip. `background` fills its row of the screen.
    void Display(const Creative* creative, engine::Color background);

private:
    Wiring _wiring;
};

} // namespace vendors
