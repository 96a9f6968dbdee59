/*
 * Learns how a collider moves by recording its pose at each step until the newest stretch matches
 * an older one, then foretells later steps by reading the history one period back. The constructor
 * records a first pose, so the queries can count on a history that is not empty. Watch has to run
 * exactly once a step, because distances within the history are taken as steps.
 */
#include "playtest/WatchedObstacle.h"

#include "game/run/obstacles/Obstacle.h"

namespace playtest {

using engine::Vector3;

namespace {
constexpr int SHORTEST_PERIOD = 40;
/// The steps that have to repeat before a period is believed.
constexpr int PROOF_STEPS = 50;
constexpr int SAMPLE_STEPS = 3;
} // namespace

bool WatchedObstacle::Pose::IsNear(const Pose& other) const
{
    return engine::Distance(position, other.position) < 0.08f && engine::Angle(rotation, other.rotation) < 3;
}

WatchedObstacle::WatchedObstacle(engine::Collider& collider)
    : _collider(collider), _cuts(collider.GetComponent<game::Damager>() != nullptr), _range(collider.WorldBounds())
{
    Watch();
}

void WatchedObstacle::Watch()
{
    const Pose pose{_collider->Host().Position(), _collider->Host().Rotation()};
    // A still obstacle keeps a single pose. Once it has moved, every step is recorded, pauses too,
    // as they belong to the rhythm.
    if (!_moves && !_history.empty() && pose.IsNear(_history.front()))
        return;
    _moves = !_history.empty();
    _history.push_back(pose);

    const engine::Bounds bounds = _collider->WorldBounds();
    _range.Encapsulate(bounds.min);
    _range.Encapsulate(bounds.max);
    if (_period == 0)
        _period = FindPeriod();
}

int WatchedObstacle::FindPeriod() const
{
    if (std::ssize(_history) < SHORTEST_PERIOD + PROOF_STEPS)
        return 0;
    const auto recent = _history.end() - PROOF_STEPS;
    // A rest looks the same at any lag.
    if (std::all_of(recent, _history.end(), [&](const Pose& pose) { return pose.IsNear(_history.back()); }))
        return 0;
    // With 90 poses the last 50 start at index 40, so 40 is the one lag that fits; longer ones
    // come in reach as the history grows.
    for (int lag = SHORTEST_PERIOD; lag <= recent - _history.begin(); ++lag)
        if (std::equal(recent, _history.end(), recent - lag, [](const Pose& a, const Pose& b) { return a.IsNear(b); }))
            return lag;
    return 0;
}

bool WatchedObstacle::ComesNear(Vector3 point, float margin, int fromStep, int toStep) const
{
    if (!_moves)
        return IsNear(_history.front(), point, margin);

    const int seen = static_cast<int>(_history.size());
    if (_period == 0) {
        for (int step = 0; step < seen; step += SAMPLE_STEPS)
            if (IsNear(_history[step], point, margin))
                return true;
        return false;
    }
    for (int step = std::max(fromStep, 0); step <= toStep; step += SAMPLE_STEPS)
        if (IsNear(PoseIn(step), point, margin))
            return true;
    return false;
}

const WatchedObstacle::Pose& WatchedObstacle::PoseIn(int steps) const
{
    // With 100 poses and a period of 40, step 0 reads index 59, one period before the newest, and
    // step 45 reads 64, as step 5 does.
    return _period == 0 ? _history.back() : _history[_history.size() - 1 - _period + std::max(steps, 0) % _period];
}

bool WatchedObstacle::IsNear(const Pose& pose, Vector3 point, float margin) const
{
    // The collider can only be asked where it is now, so the point is moved instead.
    const engine::GameObject& now = _collider->Host();
    // Takes the point into the frame of `pose` and out again through the present one, which keeps
    // its distance to the collider. Without rotation, a pose at x = 5 and a collider now at x = 2
    // move a point from 6 to 3.
    const Vector3 moved = now.Position() + now.Rotation() * (engine::Inverse(pose.rotation) * (point - pose.position));
    return engine::Distance(_collider->ClosestPoint(moved), moved) < margin;
}

} // namespace playtest
