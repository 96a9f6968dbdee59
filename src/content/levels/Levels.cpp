#include "content/levels/Levels.h"

#include "content/levels/Crossings.h"
#include "content/levels/FoodTemplates.h"
#include "content/levels/Hazards.h"
#include "content/levels/PathFinish.h"
#include "content/levels/Pickups.h"
#include "content/pillars/PillarsFinish.h"
#include "content/scenery/Scenery.h"
#include "engine/assets/Assets.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "game/common/CollisionHandler.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelFinishControllerBase.h"
#include "game/run/obstacles/PlayEffectOnCollision.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

/// How far the road reaches behind the start.
constexpr float ROAD_BEHIND_START = 16;
/// No piece comes nearer to the finish line: the body has to grow out before it is measured.
constexpr float CLEAR_BEFORE_FINISH = 6;
/// A fall ends this far under the water, when the head is out of sight.
constexpr float DROWNING_DEPTH = 1.2f;

template<class Base>
using Kinds = std::map<std::string_view, std::shared_ptr<const Base> (*)(engine::RecordReader&)>;

template<class Base, class Kind>
std::shared_ptr<const Base> ReadKind(engine::RecordReader& read)
{
    auto kind = std::make_shared<Kind>();
    kind->Read(read);
    return kind;
}

const Kinds<Piece> PIECES{
    {"food", ReadKind<Piece, FoodTrail>}, {"gates", ReadKind<Piece, Gates>},
    {"enemy", ReadKind<Piece, Enemy>},    {"hat", ReadKind<Piece, Hat>},
    {"hint", ReadKind<Piece, Hint>},      {"wall", ReadKind<Piece, Wall>},
    {"bumper", ReadKind<Piece, Bumper>},  {"spinner", ReadKind<Piece, Spinner>},
    {"spikes", ReadKind<Piece, Spikes>},  {"saw", ReadKind<Piece, Saw>},
    {"axe", ReadKind<Piece, Axe>},        {"hole", ReadKind<Piece, Hole>},
    {"ramp", ReadKind<Piece, Ramp>},      {"dash", ReadKind<Piece, Dash>},
    {"pipe", ReadKind<Piece, Pipe>},      {"fallingPipe", ReadKind<Piece, FallingPipe>},
};

const Kinds<Finish> FINISHES{
    {"path", ReadKind<Finish, PathFinish>},
    {"pillars", ReadKind<Finish, PillarsFinish>},
};

/// Reads an object whose member `tag` names one of the kinds.
template<class Base>
std::shared_ptr<const Base> ReadTagged(const engine::Field& field, std::string_view tag, const Kinds<Base>& kinds)
{
    engine::RecordReader read(field);
    std::string name;
    read.Required(tag, name);
    const auto kind = kinds.find(name);
    if (kind == kinds.end()) {
        std::string known;
        for (const auto& entry : kinds)
            known += (known.empty() ? "" : ", ") + std::string(entry.first);
        read.Fail(tag, "must be one of " + known);
    }
    std::shared_ptr<const Base> value = kind->second(read);
    read.Finish();
    return value;
}

engine::VirtualCamera& AddLevelCamera(GameObject& level)
{
    // The camera service sets its offset and tilt. It stays up when the creature falls, and sways only a little.
    // A level opens with a cut: a blend from the last one's camera would fly back over the whole track.
    return level.CreateChild("LevelCamera")
        .AddComponent<engine::VirtualCamera>(
            {.damping = {0.35f, 0, 0.2f}, .followWeight = {0.5f, 0, 1}, .blendTime = 0});
}

/// Adds the water's splash, and returns the death volume under it.
game::CollisionHandler& AddDeepWater(GameObject& level, float toZ)
{
    const Vector3 area(8 * Road::WIDTH, 0, toZ + 2 * ROAD_BEHIND_START);
    GameObject& surface = level.CreateChild("WaterSurface", {0, Road::WATER_LEVEL + 0.5f, toZ / 2});
    // It splashes for the body's parts, which touch no other layer.
    AddZone(surface, area + Vector3(0, 0.05f, 0), {}, game::LayerType::Obstacles);
    surface.AddComponent<game::PlayEffectOnCollision>();

    constexpr float THICKNESS = 10;
    GameObject& deep = level.CreateChild("DeathVolume", {0, Road::WATER_LEVEL - DROWNING_DEPTH, toZ / 2});
    return AddZone(deep, area + Vector3(0, THICKNESS, 0), {0, -THICKNESS / 2, 0});
}

} // namespace

void LevelFile::Read(engine::RecordReader& read)
{
    read("idea", idea);
    length = ReadPositive(read, "length");
    const std::optional<engine::Field> finishField = read.Take("finish");
    finish = finishField ? ReadTagged(*finishField, "kind", FINISHES) : std::make_shared<PathFinish>();
    if (const std::optional<engine::Field> list = read.Take("pieces")) {
        for (const engine::Field& field : list->Elements()) {
            const Piece& piece = *pieces.emplace_back(ReadTagged(field, "piece", PIECES));
            if (piece.z + piece.Reach() > length - CLEAR_BEFORE_FINISH)
                field.Fail(fmt::format("must end {} before the finish line", CLEAR_BEFORE_FINISH));
        }
    }
}

void LevelFile::Build(GameObject& root) const
{
    Road road(-ROAD_BEHIND_START, length + finish->RoadPastLine());
    for (const auto& piece : pieces)
        piece->Shape(road);
    road.Build(root);

    Track track{root.CreateChild("Pieces"), road};
    for (const auto& piece : pieces)
        piece->Build(track);

    game::LevelFinishControllerBase& finishController = finish->Build(root.CreateChild("Finish", {0, 0, length}));
    const float endZ = length + finish->Length();
    // Each level has islands of its own, and the same ones every time.
    AddScenery(root, {.length = endZ, .waterHeight = Road::WATER_LEVEL, .seed = int(length) + int(pieces.size())});
    root.AddComponent<game::LevelController>({.deathTrigger = AddDeepWater(root, endZ),
                                              .finishController = finishController,
                                              .levelCamera = AddLevelCamera(root),
                                              .playerRoot = root.CreateChild("PlayerRoot"),
                                              .isTutorialLevel = track.hintCount > 0});
}

void RegisterLevels()
{
    RegisterFood();
    engine::Template::RegisterFolder("Levels/", [](const std::string& path) -> engine::Template::Builder {
        return [file = engine::Assets::Load<LevelFile>(path)](GameObject& root) { file->Build(root); };
    });
}

} // namespace content
