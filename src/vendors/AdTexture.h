#pragma once

#include "engine/scene/Component.h"
#include "vendors/InLevelAds.h"

namespace vendors {

/// Plays the in-level advertising on the Renderer beside it. The object's x scale is the widest that a picture may be;
/// a narrower one narrows the object, so as to keep its proportions.
class AdTexture : public engine::Component {
public:
    struct Wiring {
        std::string fallbackTexture; ///< Shown while there is no ad.
    };
    explicit AdTexture(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<> OnPlaybackInitiated;
    /// The creative's path and media class.
    engine::Event<const std::string&, int> OnPlaybackMediaInfo;
    /// The picture is up, and the object resized.
    engine::Event<> OnPlaybackStarted;
    engine::Event<> OnPlaybackCompleted;
    /// The fallback is shown instead.
    engine::Event<> OnPlaybackEmpty;

private:
    void OnCreate() override;
    void OnEnable() override { _playback = StartCoroutine(Play()); }
    void OnDisable() override { _playback.Stop(); }

    engine::Routine Play();
    void Show(const std::string& texturePath);

    Wiring _wiring;
    engine::Vector3 _fullScale;
    engine::RoutineHandle _playback;
};

} // namespace vendors
