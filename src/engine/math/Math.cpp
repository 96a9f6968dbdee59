/*
 * Implements the scalar, vector and rotation helpers, choosing a definite answer where a direction
 * or a divisor vanishes. Turns between vectors share one route: Angle measures the turn,
 * TurningAxis picks its axis and AngleAxis makes the quaternion. Normalize returns exact zero for
 * tiny vectors, and the comparisons with Vec::Zero depend on that to choose a fallback.
 */
#include "engine/math/Math.h"

#include "engine/math/Geometry.h"

#include <limits>

namespace engine {

namespace {

/// A unit vector at right angles to the unit vector `v`, as near to +y as it can be.
Vector3 TurningAxis(Vector3 v)
{
    // A `v` along y leaves nothing after the projection, so +x stands in.
    const Vector3 axis = Normalize(ProjectOnPlane(Vec::Up, v));
    return axis == Vec::Zero ? Vec::Right : axis;
}

/// The axis about which one unit vector turns toward another.
Vector3 TurningAxis(Vector3 from, Vector3 to)
{
    // The cross product vanishes for parallel and opposite vectors. A half turn still needs an
    // axis, and one at right angles to `from` will do.
    const Vector3 axis = Normalize(Cross(from, to));
    return axis == Vec::Zero ? TurningAxis(from) : axis;
}

template<class T>
T Shortened(T v, float maxLength)
{
    return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}

} // namespace

int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because it would pass through Clamp unchanged. A double holds both int
    // limits exactly, so the clamped cast stays in range.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The relative tolerance shrinks to 0 near zero, and the strict comparison would then call 0
    // and 0 different without this small floor.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length)
{
    // For -30 and 360 the floor is -1, which gives 330. A tiny negative value can round up to
    // `length` itself, so the upper end is a possible result.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20. A
    // half turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

Vector2 ClampLength(Vector2 v, float maxLength)
{
    return Shortened(v, maxLength);
}

Vector3 ClampLength(Vector3 v, float maxLength)
{
    return Shortened(v, maxLength);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The zero test matters for a negative `maxDistance`, where the first test fails and the
    // division would be 0 / 0.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

Vector3 Project(Vector3 v, Vector3 onto)
{
    const float sqrLength = SqrLength(onto);
    return sqrLength > 1e-20f ? onto * (Dot(v, onto) / sqrLength) : Vec::Zero;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal)
{
    return v - Project(v, normal);
}

float Angle(Vector3 from, Vector3 to)
{
    if (SqrLength(from) * SqrLength(to) < 1e-30f)
        return 0;
    // Both arguments grow with the product of the lengths, so the vectors need not be normalised.
    // Unlike an arc cosine, this stays precise near 0 and 180.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * RAD_TO_DEG;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t)
{
    t = Clamp01(t);
    const Vector3 from = Normalize(a), to = Normalize(b);
    // Almost parallel directions give no dependable axis and a zero vector has no direction, so
    // these cases blend in a straight line.
    if (from == Vec::Zero || to == Vec::Zero || Dot(from, to) > 1 - 1e-6f)
        return Lerp(a, b, t);
    return AngleAxis(Angle(from, to) * t, TurningAxis(from, to)) * from * Lerp(Length(a), Length(b), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees)
{
    const Vector3 from = Normalize(current), to = Normalize(target);
    if (from == Vec::Zero || to == Vec::Zero)
        return current;
    const bool arrives = Angle(from, to) <= maxDegrees;
    return (arrives ? to : AngleAxis(maxDegrees, TurningAxis(from, to)) * from) * Length(current);
}

Quaternion Euler(Vector3 degrees)
{
    const Vector3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, Vec::Up) * glm::angleAxis(radians.x, Vec::Right) *
           glm::angleAxis(radians.z, Vec::Forward);
}

Vector3 EulerAngles(Quaternion rotation)
{
    const Vector3 right = rotation * Vec::Right, up = rotation * Vec::Up, forward = rotation * Vec::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so x lies within a quarter turn of zero here; y and z take up the
    // rest of the rotation.
    Vector3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        angles.y = std::atan2(-right.z, right.x);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as almost 360.
        const float degrees = angles[axis] * RAD_TO_DEG;
        // So -90 reads as 270, while -0.0005 reads as 0.
        angles[axis] = degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
    }
    return angles;
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalize(axis);
    return axis == Vec::Zero ? Quaternion() : glm::angleAxis(degrees * DEG_TO_RAD, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalize(forward);
    if (forward == Vec::Zero)
        return {};
    // `up` settles only the roll. It need not be at right angles to `forward`, since the final up
    // axis is computed again from the other two.
    const Vector3 right = Normalize(Cross(Normalize(up), forward));
    if (right == Vec::Zero)
        return FromToRotation(Vec::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalize(from);
    to = Normalize(to);
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

float Angle(Quaternion a, Quaternion b)
{
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result stays in 0..180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t)
{
    t = Clamp01(t);
    // Negating `b` when the dot product is negative blends along the shorter way round.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees)
{
    const float angle = Angle(current, target);
    // With 90 degrees to go and 30 allowed, the factor is 1/3.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    const Vector3 half = Extents();
    // Summing the absolute columns finds the furthest reach along each axis without visiting eight
    // corners. A box with half size 1 turned 45 degrees about y reaches about 0.707 + 0.707 =
    // 1.414 along x.
    const Vector3 extents = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                            glm::abs(Vector3(matrix[2])) * half.z;
    const Vector3 center = TransformPoint(matrix, Center());
    return {center - extents, center + extents};
}

} // namespace engine
