/*
 * Reads the members that level pieces have in common and builds the objects that pieces stand on.
 * The Read methods fill fields from a record and report bad values through its Fail. The zone
 * helpers build on one another: a trigger box, the box with a relay, then a zone wider than the
 * road. AddCarrier places a still object through Track::Place, or adds a move to a group and hands
 * that group to StartInRhythm.
 */
#include "content/levels/Piece.h"

#include "engine/canvas/CanvasBuilder.h"
#include "engine/physics/Collider.h"
#include "game/common/CollisionHandler.h"
#include "game/run/obstacles/ObstacleMoveController.h"
#include "game/run/obstacles/ObstaclesController.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

// The height comes from a ramp noted under that point, or is 0. On a ramp 8 long that rises to 2,
// an object 4 along it gets y = 1.
GameObject& Track::Place(std::string name, float x, float z) const
{
    return root.CreateChild(std::move(name), {x, road.HeightAt(x, z), z});
}

void Piece::Read(engine::RecordReader& read)
{
    read.Required("z", z);
}

void SpotPiece::Read(engine::RecordReader& read)
{
    Piece::Read(read);
    read("x", x);
    if (std::abs(x) > Road::HALF_WIDTH)
        read.Fail("x", "lies beside the road");
}

void Rhythm::Read(engine::RecordReader& read)
{
    seconds = ReadPositive(read, "seconds", seconds);
    read("pause", pause);
    read("delay", delay);
    read("wake", wake);
}

void Slide::Read(engine::RecordReader& read)
{
    read.Required("toX", toX);
    rhythm.Read(read);
}

float ReadPositive(engine::RecordReader& read, std::string_view name, std::optional<float> fallback)
{
    float value = fallback.value_or(0);
    if (fallback)
        read(name, value);
    else
        read.Required(name, value);
    if (value <= 0)
        read.Fail(name, "must be above 0");
    return value;
}

std::vector<Vector3> ReadWay(engine::RecordReader& read, std::string_view name, Vector3 start)
{
    std::vector<Vector3> way;
    for (const engine::Vector2& point : read.Get<std::vector<engine::Vector2>>(name)) {
        // With a start of (1, 0, 10), the point [2, 14] becomes the offset (1, 0, 4). The width
        // check uses the point itself, because an offset does not tell where the road's edge is. A
        // repeated z is reported too, so the last offset is the farthest.
        const Vector3 offset = Vector3(point.x, 0, point.y) - start;
        if (std::abs(point.x) > Road::HALF_WIDTH || offset.z <= (way.empty() ? 0 : way.back().z))
            read.Fail(name, "must stay on the road and lead forward");
        way.push_back(offset);
    }
    return way;
}

engine::BoxCollider& AddTriggerBox(GameObject& object, Vector3 size, Vector3 center, game::LayerType layer)
{
    object.SetLayer(layer);
    auto& box = object.AddComponent<engine::BoxCollider>(size, center);
    box.SetTrigger(true);
    return box;
}

game::CollisionHandler& AddZone(GameObject& object, Vector3 size, Vector3 center, game::LayerType layer)
{
    AddTriggerBox(object, size, center, layer);
    return object.AddComponent<game::CollisionHandler>();
}

game::CollisionHandler& AddZoneAcrossRoad(GameObject& object, float length)
{
    constexpr float HEIGHT = 12;
    // The box reaches from 1 below the object to 11 above it, and is twice as wide as the road.
    // Shifting it by half its length makes it begin at the object's own z.
    return AddZone(object, {2 * Road::WIDTH, HEIGHT, length}, {0, HEIGHT / 2 - 1, length / 2});
}

engine::Text& AddSignText(GameObject& parent, Vector3 localPosition, engine::Vector2 size, std::string text,
                          engine::Color outline)
{
    // No fatter than the font: from afar the dots of "÷" would join its bar and make it a plus.
    return engine::AddWorldText(parent, "Sign", localPosition, size, std::move(text),
                                {.outlineColor = outline, .outline = 0.085f, .shadow = 0.05f});
}

void StartInRhythm(GameObject& group, const Rhythm& rhythm)
{
    game::ObstaclesController::Wiring wiring;
    // The group must already carry its animation controller, which is why AddCarrier adds the move
    // first.
    wiring.animationControllers = {group.RequireComponent<game::AnimationControllerBase>()};
    if (rhythm.wake > 0) {
        // With a wake of 10 and a group at z = 40, the zone covers 30 to 40. It hangs on the
        // group, so it stays put while a carrier slides.
        wiring.collisionHandler = AddZoneAcrossRoad(group.CreateChild("WakeZone", {0, 0, -rhythm.wake}), rhythm.wake);
        wiring.shouldEnableOnTrigger = true;
    }
    group.AddComponent<game::ObstaclesController>(std::move(wiring));
}

GameObject& AddCarrier(const Track& track, std::string name, float x, float z, const std::optional<Slide>& slide)
{
    if (!slide)
        return track.Place(std::move(name), x, z);

    // The group stays at x = 0, so the x values of both points count from the road's middle. The
    // name is joined here before the next line moves it away.
    GameObject& group = track.Place("Sliding" + name, 0, z);
    GameObject& carrier = group.CreateChild(std::move(name), {x, 0, 0});
    const Rhythm& rhythm = slide->rhythm;
    group.AddComponent<game::ObstacleMoveController>({.gameObjectToMove = carrier,
                                                      .pointsToMove = {Vector3(x, 0, 0), Vector3(slide->toX, 0, 0)},
                                                      .moveDuration = rhythm.seconds,
                                                      .startDelay = rhythm.pause,
                                                      .endDelay = rhythm.pause,
                                                      .animationStartDelay = rhythm.delay});
    StartInRhythm(group, rhythm);
    return carrier;
}

} // namespace content
