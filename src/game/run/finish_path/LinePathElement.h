#pragma once

#include "engine/scene/Component.h"
#include "game/run/finish_path/IPathElement.h"

namespace engine {
class BezierPath;
}

namespace game {

enum class LinePointType { Start, End };

/// Joins an end of one path piece to an end of another, through the BezierPath of its own object. Distances are held at
/// both ends.
class LinePathElement : public engine::Component, public IPathElement {
public:
    struct LinePoint {
        /// Must implement IPathElement; one that does not is forgotten when it is first asked.
        mutable engine::Ref<engine::Component> fromComponent;
        LinePointType type = LinePointType::Start;

        /// Rebuilds the piece referred to, so pieces must not refer to each other in a loop.
        engine::Vector3 GetPoint() const;
    };
    struct Wiring {
        LinePoint firstBasePoint;
        LinePoint secondBasePoint;
        int additionalPointsCount = 0;
    };
    explicit LinePathElement(Wiring wiring) : _wiring(wiring) {}

    engine::Vector3 StartPoint() const override { return _wiring.firstBasePoint.GetPoint(); }
    engine::Vector3 EndPoint() const override { return _wiring.secondBasePoint.GetPoint(); }
    float Length() const override { return _length; }
    engine::Vector3 GetPointAtDistance(float distance) const override;
    engine::Vector3 GetDirectionAtDistance(float distance) const override;
    void Rebuild() override;

private:
    Wiring _wiring;
    float _length = 0;
    engine::Ref<engine::BezierPath> _path;
};

} // namespace game
