/*
 * Turns anchors into a chain of cubic Bezier segments and answers questions about distance along
 * it. SetAnchors does the costly work once: it derives tangents, walks each segment and fills a
 * table of points, directions and running distances in local space. The queries only search and
 * interpolate that table, converting to or from world space through the host object. Changing the
 * anchors rebuilds the whole table.
 */
#include "engine/spline/BezierPath.h"

namespace engine {

namespace {

constexpr float CONTROL_LENGTH = 0.3f; ///< Of the distance to the neighbouring anchor.
constexpr float SAMPLE_SPACING = 0.25f;
constexpr int MIN_SAMPLES = 16, MAX_SAMPLES = 512; // For each segment.

/// The direction of travel at each anchor: along its neighbours' bisector, and at an end, toward the next control
/// point.
std::vector<Vector3> Tangents(const std::vector<Vector3>& anchors)
{
    // Needs at least two anchors, which SetAnchors ensures by returning early for fewer.
    const std::size_t last = anchors.size() - 1;
    std::vector<Vector3> tangents(anchors.size());
    for (std::size_t i = 1; i < last; ++i)
        tangents[i] = Normalize(Normalize(anchors[i] - anchors[i - 1]) + Normalize(anchors[i + 1] - anchors[i]));
    // In units of the chord's length, this is the line between the end anchor and its neighbour's
    // control point, which lies CONTROL_LENGTH along the neighbour's tangent.
    const auto endTangent = [](Vector3 chord, Vector3 neighbour) {
        return Normalize(Normalize(chord) - neighbour * CONTROL_LENGTH);
    };
    // Held back until the other end is done. With two anchors each is the other's neighbour, and
    // both must still see a zero tangent there, which makes the path a straight line.
    const Vector3 first = endTangent(anchors[1] - anchors[0], tangents[1]);
    tangents[last] = endTangent(anchors[last] - anchors[last - 1], tangents[last - 1]);
    tangents[0] = first;
    return tangents;
}

} // namespace

void BezierPath::SetAnchors(std::vector<Vector3> anchors)
{
    _anchors = std::move(anchors);
    _samples.clear();
    if (_anchors.empty())
        return;
    // A lone anchor keeps this one sample, so the path has length 0 and faces forward.
    _samples.push_back({_anchors.front(), Vec::Forward, 0});
    if (_anchors.size() == 1)
        return;

    const std::vector<Vector3> tangents = Tangents(_anchors);
    _samples.front().direction = tangents.front();
    for (std::size_t i = 1; i < _anchors.size(); ++i) {
        const Vector3 a = _anchors[i - 1], d = _anchors[i];
        const float chord = Distance(a, d);
        const Vector3 b = a + tangents[i - 1] * (chord * CONTROL_LENGTH),
                      c = d - tangents[i] * (chord * CONTROL_LENGTH);
        // A chord of 10 gives 40 steps, one of 1 is raised from 4 to 16, and one of 200 is cut
        // from 800 to 512.
        const int count = Clamp(CeilToInt(chord / SAMPLE_SPACING), MIN_SAMPLES, MAX_SAMPLES);
        for (int k = 1; k <= count; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(count);
            // De Casteljau's construction: the point lies between left and right, and the line
            // from one to the other is the direction of travel there.
            const Vector3 middle = Lerp(b, c, t);
            const Vector3 left = Lerp(Lerp(a, b, t), middle, t), right = Lerp(middle, Lerp(c, d, t), t);
            // The last step takes the anchor itself, so rounding leaves no gap between segments.
            const Vector3 point = k == count ? d : Lerp(left, right, t);
            const Sample previous = _samples.back();
            _samples.push_back({point, Normalize(right - left), previous.distance + Distance(previous.point, point)});
        }
    }
}

BezierPath::Sample BezierPath::SampleAt(float distance) const
{
    if (_samples.empty())
        return {Vec::Zero, Vec::Forward, 0};
    // Finds the first sample strictly farther along. Below 0 that is the first sample, and from
    // the full length onward there is none; otherwise the two samples around it have different
    // distances, so the fraction is well defined.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.begin())
        return _samples.front();
    if (next == _samples.end())
        return _samples.back();
    const Sample& previous = next[-1];
    const float t = InverseLerp(previous.distance, next->distance, distance);
    return {Lerp(previous.point, next->point, t), Normalize(Lerp(previous.direction, next->direction, t)), distance};
}

Vector3 BezierPath::GetPointAtDistance(float distance) const
{
    return Host().TransformPoint(SampleAt(distance).point);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance) const
{
    return Host().TransformDirection(SampleAt(distance).direction);
}

float BezierPath::GetClosestDistanceAlongPath(Vector3 worldPoint) const
{
    const Vector3 point = Host().InverseTransformPoint(worldPoint);
    // With fewer than two samples there is no chord to test, and the answer is 0.
    float closest = 0, leastGap = INFINITY;
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        const Sample &a = _samples[i - 1], &b = _samples[i];
        const Vector3 span = b.point - a.point;
        // Projects the point onto the chord as a fraction of it: for a span of (2, 0, 0) and an
        // offset of (1, 5, 0) that is 2 / 4 = 0.5.
        const float t = InverseLerp(0, SqrLength(span), Dot(point - a.point, span));
        if (const float gap = SqrLength(a.point + span * t - point); gap < leastGap) {
            leastGap = gap;
            closest = Lerp(a.distance, b.distance, t);
        }
    }
    return closest;
}

} // namespace engine
