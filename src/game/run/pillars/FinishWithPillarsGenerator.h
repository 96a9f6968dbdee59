#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class BossPlatformController;
class RoadController;
class SegmentController;
struct SecondFinishConfig;

/// Lays out the pillars run along +z (plain road, rows of pillars, the boss's platform) while the level is being built,
/// and gives the pieces their colours and hit points when it is played.
class FinishWithPillarsGenerator : public engine::Component {
public:
    struct Wiring {
        engine::Template segmentPrefab;
        engine::Template roadPrefab;
        engine::Template bossPlatformPrefab;
        int finishSegmentsCount = 10;
        int roadSegmentsCount = 2;
        engine::Ref<engine::GameObject> segmentsRoot;
        engine::Ref<engine::GameObject> startPoint;
        float offset = 6; ///< The length of one piece.
        engine::Gradient colorGradient;
        float healthPointsMultiplier = 1.5f; ///< From one row to the next.
        float startHealthPoints = 1;         ///< Of the first row, until the level is played.
    };
    explicit FinishWithPillarsGenerator(Wiring wiring) : _wiring(std::move(wiring)) {}

    int FinishSegmentsCount() const { return _wiring.finishSegmentsCount; }
    const std::vector<engine::Ref<SegmentController>>& SegmentControllers() const { return _segmentControllers; }
    BossPlatformController& GetBossPlatformController() const { return *_bossBossPlatformController; }
    void SetBossPlatformController(BossPlatformController& platform);

    /// Replaces all that is under the segments' root. Call it from the level's builder.
    void Generate();
    /// The rows' hit points grow with the number of times that the player has reached the boss.
    void Initialize(const SecondFinishConfig& config);
    /// `segmentNumber` counts road pieces and rows together, from 1.
    engine::Color GetColor(int segmentNumber) const;

private:
    void SetUpPieces(float firstHealthPoints);

    Wiring _wiring;
    engine::Ref<BossPlatformController> _bossBossPlatformController;
    std::vector<engine::Ref<SegmentController>> _segmentControllers;
    std::vector<engine::Ref<RoadController>> _roadControllers;
};

} // namespace game
