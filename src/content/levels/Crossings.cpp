#include "content/levels/Crossings.h"

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/spline/BezierPath.h"
#include "game/creature/limbs/RotatingBody.h"
#include "game/run/track/PathElement.h"
#include "game/run/track/RotationElement.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MeshData;
using engine::Shapes;
using engine::Vector2;
using engine::Vector3;
using game::LayerType;

namespace {

constexpr float DASH_WIDTH = 1.5f;
constexpr float DASH_POINT_SPACING = 1;
/// A dash steers the head towards its points, and keeps only the flat part of that line: points on the road would
/// point it down and cost it a quarter of its speed. Heads ride from 0.34 above the road to 0.53 as creatures grow.
constexpr float DASH_POINT_HEIGHT = 0.43f;

constexpr float PIPE_RADIUS = 0.5f;
/// The pipe's top lies about as high as a creature's head.
constexpr float PIPE_AXIS_HEIGHT = -0.2f;
constexpr float PIPE_SPEED = 7.5f;
constexpr float PIPE_LENGTH_PER_TURN = 6;
/// How far before the gap the pipe takes a creature over, and how far behind it lets go.
constexpr float PIPE_APPROACH = 3;
constexpr float PIPE_EXIT = 1.5f;
constexpr float PIPE_SECTION_LENGTH = 1.5f; ///< Of the model.

void AddMesh(GameObject& object, MeshData mesh)
{
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)));
}

/// A flat arrowhead that points along the rotation's forward axis.
void AppendChevron(MeshData& mesh, Vector3 at, engine::Quaternion rotation, float width, Color color)
{
    constexpr Vector2 OUTLINE[] = {{0, 0.35f}, {0.5f, 0}, {0.5f, -0.3f}, {0, 0.05f}, {-0.5f, -0.3f}, {-0.5f, 0}};
    mesh.Append(Shapes::Extrusion(OUTLINE, 0.06f),
                engine::Compose(at, rotation * engine::Euler(90, 0, 0), {width, std::min(width, 1.6f), 1}), color);
}

/// Gives `element` the pipe's look along its own z axis, and returns the start of that axis.
GameObject& AddPipeBody(GameObject& element, float length, engine::Quaternion rotation)
{
    GameObject& body = element.CreateChild("Body");
    body.SetLocalRotation(rotation);
    const int sections = engine::CeilToInt(length / PIPE_SECTION_LENGTH);
    const MeshData& section = engine::Assets::Load<engine::Mesh>("Models/Track/PipeSection")->Data();
    MeshData mesh;
    for (int i = 0; i < sections; ++i) {
        const float each = length / float(sections);
        mesh.Append(section, engine::Compose({0, 0, float(i) * each}, {}, {1, 1, each / PIPE_SECTION_LENGTH}));
    }
    AddMesh(body, std::move(mesh));
    for (const float z : {0.0f, length})
        engine::Model::Spawn("Models/Track/PipeEnd", body, {0, 0, z});

    // Legs slip while they touch this.
    GameObject& start = body.CreateChild("MainPoint");
    AddTriggerBox(body, {3 * PIPE_RADIUS, 3 * PIPE_RADIUS, length}, {0, 0, length / 2}, LayerType::Default);
    body.AddComponent<game::RotatingBody>({.entryPoint = start, .exitPoint = body.CreateChild("End", {0, 0, length})});
    return start;
}

/// Builds a pipe at the near edge of its gap, and returns the object that carries its element.
GameObject& AddPipe(const Track& track, const Pipe& pipe, engine::Quaternion rotation,
                    game::RotationElement::Wiring& wiring)
{
    GameObject& site = track.Place("Pipe", 0, pipe.z);
    engine::Model::Spawn("Models/Track/PipeApproach", site);

    GameObject& element = site.CreateChild("Element", {0, PIPE_AXIS_HEIGHT, 0});
    AddTriggerBox(element, {Road::WIDTH + 1, 3, 1}, {0, 1, -PIPE_APPROACH}, LayerType::InteractiveItems);

    // Whole turns, so that the creature comes off at the top.
    const float turns = std::max(engine::Round(pipe.length / PIPE_LENGTH_PER_TURN), 1.0f);
    wiring = {.mainPoint = AddPipeBody(element, pipe.length, rotation),
              .exitPoint = site.CreateChild("ExitPoint", {0, 0.5f, pipe.length + PIPE_EXIT}),
              .radius = PIPE_RADIUS,
              .forwardSpeed = PIPE_SPEED,
              .rotationSpeed = 360 * turns * PIPE_SPEED / pipe.length,
              .offset = PIPE_EXIT};
    return element;
}

} // namespace

void Hole::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    width = ReadPositive(read, "width", width);
    length = ReadPositive(read, "length", length);
}

void Ramp::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    width = ReadPositive(read, "width", width);
    length = ReadPositive(read, "length", length);
    height = ReadPositive(read, "height", height);
}

void Ramp::Build(Track& track) const
{
    const engine::Rect area = Road::Area(x, z, width, length);
    GameObject& ramp = track.root.CreateChild("Ramp", {area.Center().x, 0, z});
    const Vector3 rise(0, height, length);
    const float slopeLength = engine::Length(rise);
    const engine::Quaternion tilt = engine::LookRotation(rise);

    MeshData mesh;
    const Vector2 profile[] = {{0, 0}, {length, height}, {length, 0}};
    mesh.Append(Shapes::Extrusion(profile, area.width), engine::Compose({}, engine::Euler(0, -90, 0), engine::Vec::One),
                Color::Hex(0xFFB52E));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 at = rise / 2.0f + Vector3(side * (area.width / 2 - 0.08f), 0, 0);
        mesh.Append(Shapes::Box({0.24f, 0.24f, slopeLength}, 0.08f), engine::Compose(at, tilt, engine::Vec::One),
                    Color::Hex(0xFF7A2E));
    }
    for (float along = 1.2f; along < slopeLength - 0.5f; along += 1.6f)
        AppendChevron(mesh, rise * (along / slopeLength), tilt, std::min(area.width * 0.6f, 3.0f), Color::White);
    AddMesh(ramp, std::move(mesh));

    // The second box has no obstacle on it: it only keeps a creature from steering in through the ramp's side.
    for (const auto& [layer, depth] : {std::pair(LayerType::Ground, 0.2f), std::pair(LayerType::Obstacles, height)}) {
        GameObject& slope = ramp.CreateChild("Slope", rise / 2.0f);
        slope.SetLocalRotation(tilt);
        AddTriggerBox(slope, {area.width, depth, slopeLength}, {0, -depth / 2, 0}, layer);
    }
}

void Dash::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    way = ReadWay(read, "path", {x, 0, z});
    if (way.empty())
        read.Fail("path", "is missing");
}

void Dash::Build(Track& track) const
{
    GameObject& dash = track.Place("Dash", x, z);
    engine::Model::Spawn("Models/Track/DashPad", dash);

    std::vector<Vector3> anchors{engine::Vec::Zero};
    anchors.insert(anchors.end(), way.begin(), way.end());
    const auto& curve = dash.AddComponent<engine::BezierPath>(std::move(anchors));

    game::PathElement::Wiring wiring;
    MeshData mesh;
    const int steps = engine::CeilToInt(curve.Length() / DASH_POINT_SPACING);
    Vector3 previous;
    for (int i = 1; i <= steps; ++i) {
        const Vector3 point = curve.GetPointAtDistance(curve.Length() * float(i) / float(steps)) - dash.Position();
        wiring.points.emplace_back(dash.CreateChild("Point", point + Vector3(0, DASH_POINT_HEIGHT, 0)));

        // Planks that overlap in the bends, so every second one lies a little higher.
        const Vector3 middle = (previous + point) / 2.0f + Vector3(0, i % 2 ? -0.06f : -0.05f, 0);
        const engine::Quaternion heading = engine::LookRotation(point - previous);
        mesh.Append(Shapes::Box({DASH_WIDTH, 0.24f, engine::Distance(previous, point) + 0.25f}),
                    engine::Compose(middle, heading, engine::Vec::One), Color::Hex(0xFF9A24));
        if (i % 2 == 0)
            AppendChevron(mesh, middle + Vector3(0, 0.13f, 0), heading, 1.1f, Color::White);
        previous = point;
    }
    AddMesh(dash.CreateChild("Ribbon"), std::move(mesh));

    AddTriggerBox(dash, {DASH_WIDTH + 0.5f, 1.5f, 0.5f}, {0, 0.75f, 0.75f}, LayerType::InteractiveItems);
    dash.AddComponent<game::PathElement>(std::move(wiring));
}

void Pipe::Read(engine::RecordReader& read)
{
    Piece::Read(read);
    length = ReadPositive(read, "length", length);
}

float Pipe::Reach() const
{
    return length + PIPE_EXIT;
}

void Pipe::Build(Track& track) const
{
    game::RotationElement::Wiring wiring;
    GameObject& element = AddPipe(track, *this, {}, wiring);
    element.AddComponent<game::RotationElement>(wiring);
}

void FallingPipe::Build(Track& track) const
{
    game::RotationElement::Wiring wiring;
    GameObject& element = AddPipe(track, *this, engine::Euler(-90, 0, 0), wiring);
    element.AddComponent<game::FallingRotationElement>({.pipe = wiring, .endValue = wiring.exitPoint});
}

} // namespace content
