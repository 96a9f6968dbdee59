#pragma once

#include "engine/scene/Component.h"
#include "game/creature/model/TargetPathCheckPoint.h"

namespace game {

class ICoroutineRunnerService;
class IPathElement;

/// A path through space made of helices and the curves between them, measured by the distance from its start. Its
/// pieces must have been rebuilt in their final places before it is created.
class FinishPath : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> elements; ///< Each carries an IPathElement.
        std::vector<TargetPathCheckPoint> targetPathCheckPoints;
        float reservedPathDistance = 0;
    };
    explicit FinishPath(Wiring wiring) : _wiring(std::move(wiring)) {}

    // As they were when the path was created.
    engine::Vector3 StartPoint() const { return _startPoint; }
    engine::Vector3 EndPoint() const { return _endPoint; }
    float Length() const { return _length; }

    float ReservedLength() const { return _reservedLength; }
    void SetReservedLength(float length) { _reservedLength = length; }
    const std::vector<TargetPathCheckPoint>& TargetPathCheckPoints() const { return _wiring.targetPathCheckPoints; }

    engine::Vector3 GetPointAtDistance(float distance) const;
    engine::Vector3 GetDirectionAtDistance(float distance) const;
    engine::Vector3 GetPointAtNormalizedDistance(float value) const { return GetPointAtDistance(_length * value); }
    int GetElementIndexAtDistance(float distance) const { return Locate(distance).index; }
    bool IsInLastElement(float distance) const;
    float GetStartDistance(int elementIndex) const;
    /// How far a body climbs: until it hangs over the first gap that it cannot bridge, or to the path's end.
    float GetMaxDistance(float snakeLength, float offsetToCylinder) const;
    /// The present length over the length at creation.
    float GetProportionalLength() const;

    /// From now on, all that lies before the piece preceding the one at `distance` is an extension of that piece.
    void ClampElements(float distance);
    /// Brings every helix to `reducePercent` (a fraction) of its radius within 1 / `speed` seconds.
    void ChangeRadius(float reducePercent, float speed, engine::Action onComplete);
    void Rebuild();

private:
    struct Place {
        int index = 0;
        float localDistance = 0;
    };

    void OnCreate() override;
    void CollectElements();
    int ElementCount() const { return static_cast<int>(_pathElements.size()); }
    Place Locate(float distance) const;
    engine::Routine ChangeRadiusRoutine(float reducePercent, float speed, engine::Action onComplete);

    Wiring _wiring;
    engine::Vector3 _startPoint;
    engine::Vector3 _endPoint;
    float _length = 0;
    float _reservedLength = 0;
    std::vector<engine::Ref<IPathElement>> _pathElements;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    int _clampedFirstElement = 0;
    engine::RoutineHandle _changeRadiusCoroutine;
};

} // namespace game
