#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Holds the banner's place until the first banner is shown.
class CustomBannerScreen final : public engine::Component {
public:
    void OnAdBannerLoaded();

private:
    void OnStart() override;
    engine::Routine WaitForServices();

    engine::Subscriptions _bannerLoaded;
};

} // namespace game
