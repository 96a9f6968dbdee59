#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace engine {
class Camera;
}

namespace vendors {

/// A picture to show on a surface in the level.
struct AdCreative {
    std::string path; ///< Of a texture.
    int mediaClass = 0;
    float seconds = 0; ///< Until the next one is due.
};

/// The vendor of advertising that is part of the level. The game starts it, and places AdTextures.
class IInLevelAds {
public:
    virtual ~IInLevelAds() = default;

    /// A request found no advertiser.
    engine::Event<> OnChannelEmpty;

    virtual void SetConsent(bool hasConsent, const std::string& consentString) = 0;
    /// The eye by which impressions are counted.
    virtual void SetManualCamera(engine::Camera* camera) = 0;
    virtual void Start() = 0;
    virtual void SetPaused(bool isPaused) = 0;
    /// Started, and not paused.
    virtual bool IsRunning() const = 0;

    /// Answers in a later step, with nothing when the channel is empty.
    virtual void RequestCreative(std::function<void(std::optional<AdCreative>)> onAnswered) = 0;
};

IInLevelAds& InLevelAds();

} // namespace vendors
