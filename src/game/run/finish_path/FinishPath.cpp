/*
 * Treats the pieces as one line measured by distance from its start: Locate turns a path distance
 * into a piece and a distance within it, which the point and direction queries pass on. Piece
 * lengths are read afresh at each query, while the stored ends and _length stay as OnCreate found
 * them. The clamp set by ClampElements affects every later lookup.
 */
#include "game/run/finish_path/FinishPath.h"

#include "engine/core/Time.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/finish_path/LinePathElement.h"
#include "game/run/finish_path/ScrewPathElement.h"

namespace game {

void FinishPath::OnCreate()
{
    _coroutineRunner = TryService<ICoroutineRunnerService>();
    CollectElements();
    // At least one piece is needed; at(0) throws on an empty list.
    _startPoint = _pathElements.at(0)->StartPoint();
    _endPoint = _pathElements.back()->EndPoint();
    _length = GetStartDistance(ElementCount());
    _reservedLength = _length - _wiring.reservedPathDistance;
}

void FinishPath::CollectElements()
{
    _pathElements.clear();
    for (const engine::GameObject* element : _wiring.elements)
        _pathElements.emplace_back(element->RequireComponent<IPathElement>());
}

void FinishPath::Rebuild()
{
    CollectElements();
    for (IPathElement* element : _pathElements)
        element->Rebuild();
}

// With pieces of 4, 6 and 5, distance 7 gives piece 1 at 3, and distance 4 still gives the end of
// piece 0. Clamped to piece 2, distance 7 gives that piece at -3. Past 15, the last piece's end is
// returned.
FinishPath::Place FinishPath::Locate(float distance) const
{
    float start = 0;
    for (int i = 0; i < ElementCount(); ++i) {
        const float end = start + _pathElements[i]->Length();
        if (end >= distance && i >= _clampedFirstElement)
            return {i, distance - start};
        start = end;
    }
    return {ElementCount() - 1, _pathElements.back()->Length()};
}

engine::Vector3 FinishPath::GetPointAtDistance(float distance) const
{
    const Place place = Locate(distance);
    return _pathElements[place.index]->GetPointAtDistance(place.localDistance);
}

engine::Vector3 FinishPath::GetDirectionAtDistance(float distance) const
{
    const Place place = Locate(distance);
    return _pathElements[place.index]->GetDirectionAtDistance(place.localDistance);
}

bool FinishPath::IsInLastElement(float distance) const
{
    return GetElementIndexAtDistance(distance) + 1 == ElementCount();
}

float FinishPath::GetStartDistance(int elementIndex) const
{
    float distance = 0;
    for (int i = 0; i < elementIndex; ++i)
        distance += _pathElements.at(i)->Length();
    return distance;
}

// For a snake of 3 and an offset of 2, a gap of 6 that starts at 4 leaves 3 over, more than 2, so
// the result is 4 + 3 = 7. A snake of 5 leaves only 1 and passes on. A gap in last place is not
// tested.
float FinishPath::GetMaxDistance(float snakeLength, float offsetToCylinder) const
{
    for (int i = 0; i + 1 < ElementCount(); ++i) {
        const auto* gap = dynamic_cast<const LinePathElement*>(_pathElements[i].Get());
        if (gap && gap->Length() >= snakeLength && gap->Length() - snakeLength > offsetToCylinder)
            return GetStartDistance(i) + snakeLength;
    }
    return GetStartDistance(ElementCount());
}

float FinishPath::GetProportionalLength() const
{
    return GetStartDistance(ElementCount()) / _length;
}

void FinishPath::ClampElements(float distance)
{
    _clampedFirstElement = std::max(GetElementIndexAtDistance(distance) - 1, 0);
}

void FinishPath::ChangeRadius(float reducePercent, float speed, engine::Action onComplete)
{
    // Two routines at once would both write the radii.
    _changeRadiusCoroutine.Stop();
    _changeRadiusCoroutine =
        _coroutineRunner->StartCoroutine(ChangeRadiusRoutine(reducePercent, speed, std::move(onComplete)));
}

engine::Routine FinishPath::ChangeRadiusRoutine(float reducePercent, float speed, engine::Action onComplete)
{
    // The starting radii are kept because scaling the current ones again each frame would compound
    // the reduction.
    std::vector<std::pair<engine::Ref<ScrewPathElement>, float>> startRadii;
    for (const engine::GameObject* element : _wiring.elements)
        if (auto* helix = element->GetComponent<ScrewPathElement>())
            startRadii.emplace_back(helix, helix->Radius());

    // The speed must be above 0, or t never passes 1 and onComplete never runs.
    for (float t = 0; t <= 1;) {
        t += engine::Time::DeltaTime() * speed;
        for (const auto& [helix, radius] : startRadii) {
            helix->SetRadius(engine::Lerp(radius, radius * reducePercent, t));
            helix->Rebuild();
        }
        co_await engine::NextFrame();
    }
    if (onComplete)
        onComplete();
}

} // namespace game
