#pragma once

// What each A/B test group changes.

#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace game {

struct GameConfig;
struct RemoteConfigData;

class AbTestBehaviour : public engine::Object {
public:
    static constexpr char BASELINE[] = "baseline";

    explicit AbTestBehaviour(GameConfig& gameConfig) : _gameConfig(gameConfig) {}

    /// `data` outlives the behaviour.
    virtual void ApplyTest(const RemoteConfigData& data) = 0;

protected:
    /// Reports the group with each parameter appended, so that its variants stay apart; the baseline goes bare.
    static void ReportStart(const RemoteConfigData& data, const std::vector<int>& parameters);
    /// Sets the running mode's cool-down, in seconds, and starts it afresh.
    void SetInterstitialDelay(int delay);

    GameConfig& _gameConfig;
};

/// The level from which the arena is open.
class MetaEnterLevel_ABTestBehaviour : public AbTestBehaviour {
public:
    using AbTestBehaviour::AbTestBehaviour;
    void ApplyTest(const RemoteConfigData& data) override;
};

class StaticInterstitialDelay_ABTestBehaviour : public AbTestBehaviour {
public:
    using AbTestBehaviour::AbTestBehaviour;
    void ApplyTest(const RemoteConfigData& data) override;
};

/// A cool-down for each run of so many levels.
class DynamicInterstitialDelayByLevelIndex_ABTestBehaviour : public AbTestBehaviour {
public:
    using AbTestBehaviour::AbTestBehaviour;
    void ApplyTest(const RemoteConfigData& data) override;

private:
    void Evaluate(const RemoteConfigData& data);

    std::optional<int> _appliedStep;
};

/// Another cool-down once the day has had so many interstitials.
class DynamicInterstitialDelayByInterCount_ABTestBehaviour : public AbTestBehaviour {
public:
    using AbTestBehaviour::AbTestBehaviour;
    void ApplyTest(const RemoteConfigData& data) override;

private:
    static int TodaysCount();
    void ApplyCount(const RemoteConfigData& data, int count);

    std::optional<bool> _isTargetReached;
};

} // namespace game
