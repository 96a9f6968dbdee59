/*
 * Builds the run in Generate, piece by piece along one axis, and keeps the road pieces and rows in
 * two lists. SetUpPieces then walks those lists to hand out colours and hit points: once with a
 * fixed start value from Generate, and again from Initialize with a value picked by the player's
 * progress. Initialize therefore relies on pieces that have already been laid.
 */
#include "game/run/pillars/FinishWithPillarsGenerator.h"

#include "game/common/Extensions.h"
#include "game/config/SecondFinishConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/finish_path/FinishPath.h"
#include "game/run/pillars/BossPlatformController.h"
#include "game/run/pillars/SegmentController.h"

namespace game {

void FinishWithPillarsGenerator::SetBossPlatformController(BossPlatformController& platform)
{
    _bossBossPlatformController = platform;
}

void FinishWithPillarsGenerator::Generate()
{
    TransformEx::ClearChildrenInEditor(*_wiring.segmentsRoot);
    _roadControllers.clear();
    _segmentControllers.clear();

    const auto lay = [this](const engine::Template& piece, float piecesFromStart) -> engine::GameObject& {
        engine::GameObject& object = piece.Instantiate(_wiring.segmentsRoot);
        object.SetPosition(_wiring.startPoint->Position() + engine::Vec::Forward * _wiring.offset * piecesFromStart);
        return object;
    };
    // Counts whole pieces; the 0.5 puts a piece's origin at the middle of its slot. With an offset
    // of 6 the first lies at 3 and the second at 9, while the platform after 12 pieces starts at
    // 72.
    float laid = 0;
    for (int i = 0; i < _wiring.roadSegmentsCount; ++i, ++laid)
        _roadControllers.emplace_back(lay(_wiring.roadPrefab, laid + 0.5f).RequireComponent<RoadController>());
    for (int i = 0; i < _wiring.finishSegmentsCount; ++i, ++laid)
        _segmentControllers.emplace_back(lay(_wiring.segmentPrefab, laid + 0.5f).RequireComponent<SegmentController>());

    engine::GameObject& platform = lay(_wiring.bossPlatformPrefab, laid);
    _bossBossPlatformController = platform.RequireComponent<BossPlatformController>();
    // Its path was built before the platform had a place.
    _bossBossPlatformController->BossFinishPath().Rebuild();

    SetUpPieces(_wiring.startHealthPoints);
}

void FinishWithPillarsGenerator::Initialize(const SecondFinishConfig& config)
{
    const std::vector<int>& byCounter = config.FinishInitialHealthPoints;
    // A counter past the end keeps using the last entry: 5 with three entries gives index 2. The
    // list needs at least one entry.
    const int index = engine::Clamp(TinyPlayerData::FinishCompleteCounter(), 0, int(byCounter.size()) - 1);
    SetUpPieces(float(byCounter.at(index)));
}

engine::Color FinishWithPillarsGenerator::GetColor(int segmentNumber) const
{
    return _wiring.colorGradient.Evaluate(float(segmentNumber) /
                                          float(_wiring.finishSegmentsCount + _wiring.roadSegmentsCount));
}

void FinishWithPillarsGenerator::SetUpPieces(float firstHealthPoints)
{
    int number = 0;
    for (RoadController* road : _roadControllers)
        road->SetColor(GetColor(++number));

    // Stays fractional and is floored only for display on a row: 1, 1.5, 2.25, 3.375 become 1, 1,
    // 2, 3. Flooring the running value would hold it at 1 for good.
    float healthPoints = firstHealthPoints;
    for (SegmentController* row : _segmentControllers) {
        row->Initialize(engine::FloorToInt(healthPoints), GetColor(++number));
        healthPoints *= _wiring.healthPointsMultiplier;
    }
}

} // namespace game
