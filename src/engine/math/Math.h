#pragma once

// Vectors, quaternions and scalar helpers. Space is left-handed (+x right, +y up, +z forward) and angles are in
// degrees. Prefer these functions to GLM's own: they clamp their factors and never return NaN for a zero vector.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2; ///< Zero by default, as are Vector3 and Vector4.
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< The identity by default.
using Matrix4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

/// Named vectors.
struct Vec {
    static constexpr Vector3 Zero{0, 0, 0};
    static constexpr Vector3 One{1, 1, 1};
    static constexpr Vector3 Right{1, 0, 0};
    static constexpr Vector3 Left{-1, 0, 0};
    static constexpr Vector3 Up{0, 1, 0};
    static constexpr Vector3 Down{0, -1, 0};
    static constexpr Vector3 Forward{0, 0, 1};
    static constexpr Vector3 Back{0, 0, -1};
};

// Scalars

/// Unlike std::clamp, defined for min > max: the lower bound is tested first.
template<class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Rounds half to even.
inline float Round(float value)
{
    return std::nearbyint(value);
}
/// Truncates toward zero. Saturates where a cast would be undefined; NaN gives 0.
int ToInt(double value);
inline int RoundToInt(float value)
{
    return ToInt(Round(value));
}
inline int FloorToInt(float value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from `from` to `to`, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

/// For floats, vectors and colours.
template<class T>
constexpr T LerpUnclamped(const T& a, const std::type_identity_t<T>& b, float t)
{
    return a + (b - a) * t;
}
template<class T>
constexpr T Lerp(const T& a, const std::type_identity_t<T>& b, float t)
{
    static_assert(!std::is_integral_v<T>, "interpolate floats");
    return LerpUnclamped(a, b, Clamp01(t));
}

// Vectors

inline float Dot(Vector3 a, Vector3 b)
{
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}
inline float SqrLength(Vector2 v)
{
    return glm::dot(v, v);
}
inline float SqrLength(Vector3 v)
{
    return glm::dot(v, v);
}
inline float Length(Vector2 v)
{
    return glm::length(v);
}
inline float Length(Vector3 v)
{
    return glm::length(v);
}
inline float Distance(Vector2 a, Vector2 b)
{
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}
/// Zero for a vector of length 1e-5 or less.
template<glm::length_t N>
glm::vec<N, float> Normalize(glm::vec<N, float> v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
/// Closer than 1e-5.
inline bool Approximately(Vector3 a, Vector3 b)
{
    return SqrLength(a - b) < 1e-10f;
}
inline bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// In 0..180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// Turns the direction and interpolates the length. Opposite vectors turn about y.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
/// Turns `current` toward `target` by at most `maxDegrees`, keeping its length.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

// Rotations. `rotation * vector` turns a vector; in `a * b`, b acts first.

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z)
{
    return Euler(Vector3(x, y, z));
}
/// Each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Maps +z onto `forward`. The identity for a zero `forward`; finite for a zero or parallel `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation)
{
    return glm::conjugate(rotation);
}
float Angle(Quaternion a, Quaternion b);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

// Matrices

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point)
{
    return Vector3(matrix * Vector4(point, 1));
}

} // namespace engine
