#pragma once

// What the kinds of piece in a level file share. To add a kind, derive from Piece and list it in Levels.cpp.

#include "content/levels/Road.h"
#include "engine/assets/Record.h"
#include "game/common/Enums.h"

namespace engine {
class BoxCollider;
class Text;
} // namespace engine

namespace game {
class CollisionHandler;
}

namespace content {

/// A level while its pieces are being built, in the order of the file.
struct Track {
    engine::GameObject& root;
    const Road& road;
    int hintCount = 0;

    /// A new object on the road's surface.
    engine::GameObject& Place(std::string name, float x, float z) const;
};

/// One entry of a level file's list.
class Piece {
public:
    virtual ~Piece() = default;

    float z = 0; ///< From the start.

    /// How far the piece goes on past `z`.
    virtual float Reach() const { return 0; }
    /// Cuts or raises the road, before any piece is built.
    virtual void Shape(Road& /*road*/) const {}
    virtual void Build(Track& track) const = 0;

    void Read(engine::RecordReader& read);
};

/// A piece that stands at one point across the road.
class SpotPiece : public Piece {
public:
    float x = 0; ///< From the road's middle.

    void Read(engine::RecordReader& read);
};

/// The timing of a piece that moves.
struct Rhythm {
    float seconds = 1.5f; ///< For one way, or one turn.
    float pause = 0;      ///< At each end.
    float delay = 0;      ///< Before the first move.
    float wake = 0;       ///< When above 0, it keeps still until the player is this near.

    void Read(engine::RecordReader& read);
};

/// A move across the road and back, for ever.
struct Slide {
    float toX = 0;
    Rhythm rhythm;

    void Read(engine::RecordReader& read);
};

/// A number above 0. Without a fallback the member is required.
float ReadPositive(engine::RecordReader& read, std::string_view name, std::optional<float> fallback = {});

/// A list of [x, z] on the road that leads away from `start`, as offsets from it. Empty when the member is left out.
std::vector<engine::Vector3> ReadWay(engine::RecordReader& read, std::string_view name, engine::Vector3 start);

/// Gives `object` a trigger box on that layer.
engine::BoxCollider& AddTriggerBox(engine::GameObject& object, engine::Vector3 size, engine::Vector3 center,
                                   game::LayerType layer);
/// The same, with a relay for its contacts.
game::CollisionHandler& AddZone(engine::GameObject& object, engine::Vector3 size, engine::Vector3 center,
                                game::LayerType layer = game::LayerType::Default);
/// A zone that nothing on the road can miss, from the object's place `length` onward.
game::CollisionHandler& AddZoneAcrossRoad(engine::GameObject& object, float length);

/// Big white lettering with a dark outline, facing the camera's way.
engine::Text& AddSignText(engine::GameObject& parent, engine::Vector3 localPosition, engine::Vector2 size,
                          std::string text, engine::Color outline);

/// Starts the animation on `group` as the rhythm says.
void StartInRhythm(engine::GameObject& group, const Rhythm& rhythm);
/// The object to build a piece on, at `x` on the road; with a slide it moves.
engine::GameObject& AddCarrier(const Track& track, std::string name, float x, float z,
                               const std::optional<Slide>& slide);

} // namespace content
