/*
 * Builds the obstacles of the track from two basic behaviours: pushing, which bounces a creature
 * off, and cutting, which costs it part of its tail. Each piece reads its settings from the level
 * file, then places its models and gives them trigger boxes through the helpers at the top.
 * Blades, saws and axes combine both behaviours, with the cutting edge inside a pushing guard.
 * What moves is either hung under a sliding carrier or turned by a rotation controller that
 * follows the piece's rhythm.
 */
#include "content/levels/Hazards.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/CollisionHandler.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/obstacles/InteractionsEnabler.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/obstacles/ObstacleRotationController.h"
#include "game/run/obstacles/ScalerTween.h"
#include "game/run/obstacles/TransparencyNearTheCameraController.h"

namespace content {

using engine::GameObject;
using engine::Model;
using engine::Vector3;
using game::LayerType;

namespace {

// The models' own sizes.
constexpr float BLOCK_WIDTH = 1.2f;
constexpr float SPIKES_WIDTH = 0.8f;
constexpr float SPINNER_RADIUS = 1.7f;
constexpr float SAW_RADIUS = 0.85f;
constexpr float AXE_PIVOT_HEIGHT = 5.2f;
constexpr float AXE_LENGTH = 4.5f; ///< To the blade's middle.

// The blade's middle passes 5.2 - 4.5 = 0.7 above the road at the lowest point, and at the ends of
// its swing is about 2.5 to the side and 1.5 up.
constexpr float AXE_SWING = 34; ///< Degrees to each side.

/// Fills `width` with copies of a model, each stretched a little to fit.
void AddRow(GameObject& parent, const std::string& model, float modelWidth, float width)
{
    // A width of 4 with blocks of 1.2 gives 3.33, so 3 copies of 1.33 each, stretched by 1.11 and
    // centred at -1.33, 0 and 1.33. At least one copy is kept, which also avoids a division by
    // zero for very small widths.
    const int count = std::max(engine::RoundToInt(width / modelWidth), 1);
    const float each = width / float(count);
    for (int i = 0; i < count; ++i)
        Model::Spawn(model, parent, {(float(i) + 0.5f) * each - width / 2, 0, 0})
            .SetLocalScale({each / modelWidth, 1, 1});
}

void MakePushing(GameObject& object, Vector3 size, Vector3 center)
{
    object.AddComponent<game::Obstacle>();
    AddTriggerBox(object, size, center, LayerType::Obstacles);
}

/// A burst wherever the player meets the object's collider.
void AddCutBurst(GameObject& object)
{
    auto& burst = object.CreateChild("Burst").AddComponent<engine::ParticleSystem>("Effects/Track/Cut");
    object.AddComponent<game::CollisionHandler>().OnEnterTrigger.Subscribe(&burst, [&burst](engine::Collider& other) {
        // Several parts of one creature can touch the edge in quick succession. While a burst is
        // playing, further contacts are ignored and don't restart it.
        if (!other.Host().GetComponentInParent<game::CreaturePlayer>() || burst.IsPlaying())
            return;
        // Placed in world space and with its rotation cleared, because the parent may be swinging
        // or turning when the contact comes.
        burst.Host().SetPosition(other.Host().Position() + 0.6f * engine::Vec::Up);
        burst.Host().SetRotation({});
        burst.Play();
    });
}

/// Only while it is on screen: nobody loses a tail to what they cannot see.
void MakeCutting(GameObject& object, Vector3 size, Vector3 center)
{
    object.AddComponent<game::Damager>();
    object.AddComponent<game::InteractionsEnabler>(
        {.collider = AddTriggerBox(object, size, center, LayerType::Obstacles)});
    AddCutBurst(object);
}

/// An edge of that size inside a pushing guard: a head that runs into it bounces off before it is cut.
void MakeGuardedEdge(GameObject& object, Vector3 size, Vector3 center)
{
    // Adds 0.25 at either end and 0.45 in front and behind, and nothing in height. A saw's edge of
    // 1.02 by 0.15 thus gets a guard of 1.52 by 1.05.
    constexpr Vector3 GUARD{0.5f, 0, 0.9f};
    MakePushing(object, size + GUARD, center);
    // The edge gets a child of its own, so that its collider, Damager and burst stay apart from
    // the guard's collider and Obstacle.
    MakeCutting(object.CreateChild("Edge"), size, center);
}

} // namespace

void Wall::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    width = ReadPositive(read, "width", width);
    read("slide", slide);
}

void Wall::Build(Track& track) const
{
    GameObject& wall = AddCarrier(track, "Wall", x, z, slide);
    AddRow(wall, "Models/Track/Block", BLOCK_WIDTH, width);
    // As wide as the row of blocks, and centred at half its height so that it stands on the road.
    MakePushing(wall, {width, 1.3f, 1}, {0, 0.65f, 0});
}

void Bumper::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    read("slide", slide);
}

void Bumper::Build(Track& track) const
{
    GameObject& bumper = AddCarrier(track, "Bumper", x, z, slide);
    GameObject& look = Model::Spawn("Models/Track/Bumper", bumper);
    // The squash is set off by a zone of its own, which reaches 0.45 further to the front and back
    // than the pushing box, so it starts just before the bump. Only the model is scaled, never the
    // colliders. On the way back the curve overshoots by half, falls short once and then settles,
    // which gives the wobble.
    look.AddComponent<game::ScalerTween>({
        .transformToScale = look,
        .inScaleSettings = {.EndScale = {1.25f, 0.8f, 1.25f}, .Duration = 0.08f},
        .outScaleSettings = {.Duration = 0.4f,
                             .Ease = engine::Curve::Smooth({{0, 0}, {0.4f, 1.5f}, {0.7f, 0.8f}, {1, 1}})},
        .collisionHandler = AddZone(bumper.CreateChild("Touch"), {1.2f, 2, 2}, {0, 1, 0}),
        .layerMask = engine::LayerMask::Of(LayerType::Snake),
    });

    // A box, though it looks round. Between a round collider and the road's edge or a neighbour, a creature is caught
    // in one push after another and never steers again.
    MakePushing(bumper, {0.84f, 1.5f, 1.1f}, {0, 0.75f, 0});
}

void Spinner::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    radius = ReadPositive(read, "radius", radius);
    read("blades", hasBlades);
    read("clockwise", isClockwise);
    rhythm.Read(read);
}

void Spinner::Build(Track& track) const
{
    GameObject& spinner = track.Place("Spinner", x, z);
    Model::Spawn("Models/Track/SpinnerPost", spinner);

    // A rotor turns about its own z axis, which here points up.
    GameObject& rotor = spinner.CreateChild("Rotor");
    rotor.SetLocalEulerAngles({-90, 0, 0});
    GameObject& arms = rotor.CreateChild("Arms");
    // Undoes the rotor's tilt, so that the model and the boxes below can be laid out with y up.
    arms.SetLocalEulerAngles({90, 0, 0});
    Model::Spawn(hasBlades ? "Models/Track/SpinnerBlades" : "Models/Track/SpinnerArms", arms)
        .SetLocalScale({radius / SPINNER_RADIUS, 1, 1});
    // The guard adds 0.5 to the edge's width, so bladed and plain arms both reach exactly 2 *
    // radius across. At a radius of 1.7 that is an edge of 2.9 in a guard of 3.4.
    if (hasBlades)
        MakeGuardedEdge(arms, {2 * radius - 0.5f, 0.9f, 0.15f}, {0, 0.45f, 0});
    else
        MakePushing(arms, {2 * radius, 0.9f, 0.5f}, {0, 0.45f, 0});

    // One full turn takes `rhythm.seconds`; the sign of the angle alone sets the direction.
    spinner.AddComponent<game::ObstacleRotationController>({.rotationGameObject = rotor,
                                                            .rotationAngle = isClockwise ? 360.0f : -360.0f,
                                                            .rotationDuration = rhythm.seconds,
                                                            .startPointDelay = rhythm.pause,
                                                            .animationStartDelay = rhythm.delay});
    StartInRhythm(spinner, rhythm);
}

void Spikes::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    width = ReadPositive(read, "width", width);
}

void Spikes::Build(Track& track) const
{
    // No pushing guard here, unlike the other cutting pieces: a creature is not bounced off the
    // bed. For a width of 3 the cutting box is 2.2 wide, and it never shrinks below 0.2 however
    // narrow the bed.
    GameObject& bed = track.Place("Spikes", x, z);
    AddRow(bed, "Models/Track/Spikes", SPIKES_WIDTH, width);
    // Narrower than it looks: a graze is forgiven.
    MakeCutting(bed, {std::max(width - 0.8f, 0.2f), 0.7f, 0.6f}, {0, 0.35f, 0});
}

void Saw::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    read("slide", slide);
}

void Saw::Build(Track& track) const
{
    // The slot covers the saw's whole way plus a radius at each end. Sliding from -2 to 2 gives a
    // slot centred at 0 and 5.7 wide; a saw that stays put gets one of 1.7. It is placed on the
    // track itself, not on the carrier, so it does not move along.
    const float toX = slide ? slide->toX : x;
    Model::Spawn("Models/Track/SawSlot", track.Place("SawSlot", (x + toX) / 2, z))
        .SetLocalScale({std::abs(toX - x) + 2 * SAW_RADIUS, 1, 1});

    GameObject& saw = AddCarrier(track, "Saw", x, z, slide);
    Model::Spawn("Models/Track/Saw", saw);
    // Narrower than the disc's 1.7, even with the guard around it.
    MakeGuardedEdge(saw, {1.2f * SAW_RADIUS, 1.1f, 0.15f}, {0, 0.55f, 0});
}

void Axe::Read(engine::RecordReader& read)
{
    Piece::Read(read);
    read("startsLeft", startsLeft);
    rhythm.Read(read);
}

void Axe::Build(Track& track) const
{
    // Always in the middle of the road, as an axe has no x of its own.
    GameObject& axe = track.Place("Axe", 0, z);
    GameObject& gantry = Model::Spawn("Models/Track/AxeGantry", axe);
    gantry.AddComponent<game::TransparencyNearTheCameraController>(
        {.rendererToTransparent = {gantry.RequireComponent<engine::MeshRenderer>()}});

    // A negative angle about z moves the hanging blade towards -x, which is the left.
    const float startAngle = startsLeft ? -AXE_SWING : AXE_SWING;
    GameObject& pivot = axe.CreateChild("Pivot", {0, AXE_PIVOT_HEIGHT, 0});
    pivot.SetLocalEulerAngles({0, 0, startAngle});
    Model::Spawn("Models/Track/Axe", pivot);
    MakeGuardedEdge(pivot.CreateChild("Blade", {0, -AXE_LENGTH, 0}), {1.3f, 1.1f, 0.15f}, {});

    // Turning by -2 times the start angle leads to the mirrored position: from -34 by 68 to 34.
    // The easing slows the blade at both ends like a pendulum, and the same pause is used on
    // either side to keep the swing even.
    axe.AddComponent<game::ObstacleRotationController>({.rotationGameObject = pivot,
                                                        .ease = engine::Ease::InOutSine,
                                                        .rotationAngle = -2 * startAngle,
                                                        .rotationDuration = rhythm.seconds,
                                                        .rotationType = game::RotationType::Interval,
                                                        .startPointDelay = rhythm.pause,
                                                        .endPointDelay = rhythm.pause,
                                                        .animationStartDelay = rhythm.delay});
    StartInRhythm(axe, rhythm);
}

} // namespace content
