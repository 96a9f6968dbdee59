/*
 * Reads and builds the pieces a creature meets on its way to grow, shrink, fight, dress up or be
 * taught. Each piece's Read rejects values that its Build could not lay out, so Build works
 * without checks of its own. Build then places objects on the track, whose road has been shaped by
 * then, and connects triggers to the game's components. The pieces are independent of one another
 * except for the hints, which number themselves through a counter on the shared track.
 */
#include "content/levels/Pickups.h"

#include "content/levels/FoodTemplates.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/CollisionHandler.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/obstacles/DisableWithScale.h"
#include "game/run/track/FoodContainer.h"
#include "game/run/track/HatPromoObject.h"
#include "game/run/track/TriggersSequence.h"
#include "game/run/tutorial/TutorialElement.h"

#include <charconv>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using game::TriggerType;

namespace {

/// Between the posts of the gate models.
constexpr float GATE_MODEL_WIDTH = 3;
constexpr float GATE_POST_WIDTH = 0.3f;
/// As wide as a creature's contact sphere, so that it passes one of two neighbours and never both.
constexpr float GATE_TRIGGER_GAP = 1;
/// From here on the contact sphere is clear of the gates.
constexpr float PAST_GATES = 1.2f;

/// A road's x, or a list of them.
std::vector<float> ReadXs(const engine::Field& field)
{
    std::vector<float> xs = field.Value().IsArray() ? field.As<std::vector<float>>() : std::vector{field.As<float>()};
    // FoodTrail::Build takes the last of its keys, so an empty list must not get through. The
    // road's very edge still counts as on it.
    if (xs.empty() || std::ranges::any_of(xs, [](float x) { return std::abs(x) > Road::HALF_WIDTH; }))
        field.Fail("must lie on the road");
    return xs;
}

game::DisableWithScale& AddSinking(GameObject& host, std::vector<engine::Ref<GameObject>> objects)
{
    // Scaling along x and z is switched off, which leaves the height. The curve dips to -0.15
    // before it climbs to 1, so the motion starts with a slight move the other way.
    return host.AddComponent<game::DisableWithScale>(
        {.objectsToScale = std::move(objects),
         .animationCurve = engine::Curve::Smooth({{0, 0}, {0.3f, -0.15f}, {1, 1}}),
         .xScale = {.ShouldScale = false},
         .zScale = {.ShouldScale = false}});
}

/// The gates that the player did not take sink too, or they would stand between the camera and the head.
void SinkOncePassed(GameObject& zone, GameObject& row)
{
    // The component sits on the zone, outside the row it scales.
    game::DisableWithScale& sinking = AddSinking(zone, {row});
    AddZoneAcrossRoad(zone, 1).OnEnterTrigger.Subscribe(&sinking, [&sinking](engine::Collider& other) {
        if (game::CreaturePlayer::Of(other))
            sinking.StartScale();
    });
}

// Here x is the lane's centre within the row and width is the whole lane. A lane of 3 gives a span
// of 2.7, posts at -1.35 and 1.35, a crossbar scaled to 0.9 and a trigger 2 wide.
void AddGate(GameObject& row, float x, float width, Gates::Sign sign)
{
    GameObject& gate = row.CreateChild("Gate", {x, 0, 0});
    const auto& arithmetic =
        gate.AddComponent<game::ScaleTrigger>({.level = sign.amount, .type = sign.type, .isGateTrigger = true});
    // The component decides what counts as bad, so the model and the text colour follow the same
    // rule as the arithmetic.
    const bool isBad = arithmetic.IsNegateGates();

    GameObject& look = engine::Model::Spawn(isBad ? "Models/Track/BadGate" : "Models/Track/GoodGate", gate);
    const float span = width - GATE_POST_WIDTH;
    look.Require("PostL").SetLocalPosition({-span / 2, 0, 0});
    look.Require("PostR").SetLocalPosition({span / 2, 0, 0});
    look.Require("Span").SetLocalScale({span / GATE_MODEL_WIDTH, 1, 1});
    engine::Text& text =
        AddSignText(look, {0, 1.3f, -0.25f}, {span - 0.3f, 1.5f}, "", Color::Hex(isBad ? 0x8E1238 : 0x12439E));

    // Half the gap comes off at each side, so the triggers of two neighbouring lanes lie a full
    // GATE_TRIGGER_GAP apart. The centre at half the height stands the box on the road.
    auto& trigger =
        AddTriggerBox(gate, {width - GATE_TRIGGER_GAP, 3, 0.3f}, {0, 1.5f, 0}, game::LayerType::InteractiveItems);
    // Takes the look alone, while SinkOncePassed takes the whole row.
    AddSinking(gate, {look});
    gate.AddComponent<game::TriggersSequence>({.collider = trigger, .levelText = text});
}

} // namespace

void FoodTrail::Read(engine::RecordReader& read)
{
    Piece::Read(read);
    if (const std::optional<engine::Field> field = read.Take("x"))
        xs = ReadXs(*field);
    read("count", count);
    if (count < 1)
        read.Fail("count", "must be above 0");
    spacing = ReadPositive(read, "spacing", spacing);
}

void FoodTrail::Build(Track& track) const
{
    std::vector<engine::Curve::Key> keys;
    // Each key's time is its place in the list, so the x values are spread evenly over the trail
    // whatever the count.
    for (const float x : xs)
        keys.push_back({float(keys.size()), x});
    const engine::Curve curve = xs.size() > 2 ? engine::Curve::Smooth(keys) : engine::Curve::Linear(keys);

    const std::shared_ptr<game::CreatureFoodConfig> foods = FoodTable();
    for (int i = 0; i < count; ++i) {
        // Maps the first food to time 0 and the last to the final key. With three x values and
        // five foods, the times are 0, 0.5, 1, 1.5 and 2. A single x has only time 0, so that
        // trail runs straight.
        const float x = curve.Evaluate(keys.back().time * engine::InverseLerp(0, float(count - 1), float(i)));
        track.Place("Food", x, z + float(i) * spacing).AddComponent<game::FoodContainer>({.foods = foods});
    }
}

void ReadValue(const engine::Field& field, Gates::Sign& sign)
{
    const auto text = field.As<std::string>();
    // An empty text leaves the sign as it was. It still takes up a lane, and Gates::Build puts no
    // gate where the type is None.
    if (text.empty())
        return;
    constexpr std::array TYPES{TriggerType::Add, TriggerType::Subtract, TriggerType::Multiply, TriggerType::Divide};
    // The characters stand in the same order as TYPES. For "x2" the index is 2, Multiply, and the
    // amount 2. An unknown character gives npos, which the range check catches before TYPES is
    // indexed; "+5a" fails because parsing stops short of the end, and "/0" because the amount is
    // below 1.
    const std::size_t index = std::string_view("+-x/").find(text.front());
    const char* end = text.data() + text.size();
    if (index >= TYPES.size() || std::from_chars(text.data() + 1, end, sign.amount).ptr != end || sign.amount < 1)
        field.Fail("must be like \"+5\", \"-3\", \"x2\" or \"/2\"");
    sign.type = TYPES[index];
}

void Gates::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    read.Required("signs", signs);
    width = ReadPositive(read, "width", width);
    read("slide", slide);
    // Each lane must be at least 2 wide, which leaves its trigger at least 1: a width of 6 takes
    // three signs but not four.
    if (signs.empty() || width / float(signs.size()) < 2 * GATE_TRIGGER_GAP)
        read.Fail("signs", "must have as many as fit the width");
}

void Gates::Build(Track& track) const
{
    GameObject& row = AddCarrier(track, "Gates", x, z, slide);
    const float lane = width / float(signs.size());
    // Lanes are centred on the row. Three signs over a width of 6 stand at -2, 0 and 2, and a
    // skipped one leaves its lane open without shifting the others.
    for (std::size_t i = 0; i < signs.size(); ++i)
        if (signs[i].type != TriggerType::None)
            AddGate(row, (float(i) + 0.5f) * lane - width / 2, lane, signs[i]);
    // Placed on the track and not in the row, so it neither slides nor sinks with the gates.
    SinkOncePassed(track.Place("PastGates", 0, z + PAST_GATES), row);
}

void Enemy::Read(engine::RecordReader& read)
{
    SpotPiece::Read(read);
    read.Required("level", settings.level);
    if (settings.level < 1)
        read.Fail("level", "must be above 0");
    settings.speed = ReadPositive(read, "speed", settings.speed);
    read("grows", settings.growsWithUpgrades);
    // The way starts at the enemy's own spot, so x and z must have been read before this.
    settings.path = ReadWay(read, "path", {x, 0, z});
}

void Enemy::Build(Track& track) const
{
    // The height is looked up only now, because all pieces have to shape the road first.
    AddEnemy(track.root, {x, track.road.HeightAt(x, z), z}, settings);
}

void Hat::Build(Track& track) const
{
    GameObject& spot = track.Place("Hat", x, z);
    GameObject& glow = engine::Model::Spawn("Models/Track/HatGlow", spot);
    glow.AddComponent<engine::ParticleSystem>("Effects/Track/HatSparkles");
    GameObject& holder = engine::Model::Spawn("Models/Track/HatHolder", spot).Require("Holder");

    // Handed over as a template, unlike the glow, which already stands in the scene.
    const engine::Template burst(
        "HatBurst", [](GameObject& root) { root.AddComponent<engine::ParticleSystem>("Effects/Track/StarBurst"); });
    AddZone(spot, {1.6f, 2, 1}, {0, 1, 0});
    spot.AddComponent<game::HatPromoObject>(
        {.scaleMultiplier = 2.2f, .fx = glow, .equipHatFX = burst, .hatContainer = holder});
}

void Hint::Read(engine::RecordReader& read)
{
    Piece::Read(read);
    length = ReadPositive(read, "length");
    const auto meal = read.Get<std::string>("eat");
    // Checked before the choice below, which would take any other word for "enemy".
    if (meal != "food" && meal != "enemy")
        read.Fail("eat", "must be \"food\" or \"enemy\"");
    eat = meal == "food" ? game::TutorialType::Blob : game::TutorialType::Snake;
}

void Hint::Build(Track& track) const
{
    GameObject& zone = track.Place("Hint", 0, z);
    // Hints are numbered from 0 in the order they are built, which is their order in the level
    // file. The level counts as a tutorial once this counter is above 0, so it must go up for each
    // hint.
    zone.AddComponent<game::TutorialElement>(
        {.step = track.hintCount++, .type = eat, .collisionHandler = AddZoneAcrossRoad(zone, length)});
}

} // namespace content
