#pragma once

#include "engine/scene/Component.h"

namespace vendors {

/// The vendor's configuration, which it wants as an object in the scene.
class GameAnalyticsObject final : public engine::Component {
public:
    struct Wiring {
        std::string gameKey;
        std::string secretKey;
    };
    explicit GameAnalyticsObject(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool HasKeys() const { return !_wiring.gameKey.empty() && !_wiring.secretKey.empty(); }

private:
    Wiring _wiring;
};

/// An analytics vendor that counts sessions and ad impressions by itself.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void SetInfoLogging(bool isOn) = 0;
    /// Does not start without a configuration.
    virtual void Initialize(const GameAnalyticsObject* configuration) = 0;
    virtual void SubscribeIronSourceImpressions() = 0;
    virtual void SubscribeMaxImpressions() = 0;
};

IGameAnalytics& GameAnalytics();

} // namespace vendors
