/*
 * Steps the head towards the target and has the resolver bring the other nodes after it;
 * Initialize must run first, as it records the distance against which progress is measured.
 */
#include "game/run/finish_path/PrepareToFinishCreatureModel.h"

namespace game {

namespace {
/// Far down a track, a float's last digit is worth about a tenth of this.
constexpr float ARRIVAL_DISTANCE = 0.001f;
} // namespace

PrepareToFinishCreatureModel::PrepareToFinishCreatureModel(ModelArguments arguments)
    : FinishModelBase(arguments.Nodes), _arguments(std::move(arguments)),
      _distanceResolver(*this, _arguments.NodeDistance)
{}

void PrepareToFinishCreatureModel::Initialize()
{
    _initDistanceToTarget = engine::Distance(_nodes.at(0).Position, _arguments.TargetPoint);
}

void PrepareToFinishCreatureModel::Simulate(float deltaTime)
{
    Node& head = _nodes.at(0);
    const float distance = engine::Distance(head.Position, _arguments.TargetPoint);
    // Tested before the move, so completion is reported a step after the head arrives. A head that
    // starts on the target ends here, before the division by a start distance of 0.
    if (distance <= ARRIVAL_DISTANCE) {
        _arguments.CompleteCallback();
        // The callback may replace this model, so nothing of it is used afterwards.
        return;
    }
    // With 10 at the start and 4 left, progress is 0.6.
    const float progress = 1 - distance / _initDistanceToTarget;
    const float speed = _arguments.ForwardSpeed * _arguments.ForwardSpeedMultiplier.Evaluate(progress);
    head.Direction = engine::Normalize(_arguments.TargetPoint - head.Position);
    head.Position = engine::MoveTowards(head.Position, _arguments.TargetPoint, speed * deltaTime);
    _distanceResolver.ResolveDistance();
}

} // namespace game
