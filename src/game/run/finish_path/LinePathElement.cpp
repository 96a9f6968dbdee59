/*
 * Builds a curve between two other pieces: Rebuild asks both LinePoints for their ends, which
 * first rebuilds those pieces, and spreads anchors between them for the BezierPath that answers
 * the distance queries. Those queries need an earlier Rebuild that found both pieces, since it
 * sets _path.
 */
#include "game/run/finish_path/LinePathElement.h"

#include "engine/spline/BezierPath.h"

#include <stdexcept>

namespace game {

using engine::Vector3;

Vector3 LinePathElement::LinePoint::GetPoint() const
{
    if (!fromComponent)
        return {};
    auto* piece = dynamic_cast<IPathElement*>(fromComponent.Get());
    if (!piece) {
        // Cleared before the throw, so the next call returns the default point instead of throwing
        // again.
        fromComponent = nullptr;
        throw std::invalid_argument("\"From Component\" must inherit IPathElement interface");
    }
    piece->Rebuild();
    return type == LinePointType::Start ? piece->StartPoint() : piece->EndPoint();
}

Vector3 LinePathElement::GetPointAtDistance(float distance) const
{
    return _path->GetPointAtDistance(distance);
}

Vector3 LinePathElement::GetDirectionAtDistance(float distance) const
{
    return _path->GetDirectionAtDistance(distance);
}

void LinePathElement::Rebuild()
{
    if (!_wiring.firstBasePoint.fromComponent || !_wiring.secondBasePoint.fromComponent)
        return;

    const Vector3 start = Host().InverseTransformPoint(StartPoint());
    const Vector3 end = Host().InverseTransformPoint(EndPoint());
    std::vector<Vector3> anchors{start};
    // Two additional points land at 1/3 and 2/3 of the way; with none, only the two ends remain.
    for (int i = 1; i <= _wiring.additionalPointsCount; ++i)
        anchors.push_back(engine::Lerp(start, end, float(i) / float(_wiring.additionalPointsCount + 1)));
    anchors.push_back(end);

    _path = Host().RequireComponent<engine::BezierPath>();
    _path->SetAnchors(std::move(anchors));
    _length = _path->Length();
}

} // namespace game
