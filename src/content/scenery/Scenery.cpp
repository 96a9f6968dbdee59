/*
 * Surrounds a track with a sheet of water and rows of islands whose look follows the level's
 * style. The layout is drawn once from a single random stream seeded by the plan, so the same plan
 * gives the same layout, and an added or removed draw shifts whatever is drawn after it. Props are
 * placed as empty objects; SetStyle later fills them from the style's kit or swaps the model they
 * show. Each frame Horizon sets the height of the islands and of what floats between them.
 */
#include "content/scenery/Scenery.h"

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shapes.h"
#include "game/run/level/CustomizableElement.h"
#include "game/run/level/StyleConfig.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RandomStream;
using engine::Vector2;
using engine::Vector3;

/// How far the scenery reaches before the start and past the end of the track.
constexpr float LEAD_IN = 8;
constexpr float RUN_OUT = 90;
// Added on each side of the track's line: a track 300 long gets water 500 wide and 800 long.
constexpr float WATER_MARGIN = 250;
/// Of the island's model, whose shore has this radius and whose lawn lies at this height.
constexpr float ISLAND_RADIUS = 5;
// Before the island's random height scale: at a scale of 0.7 the lawn lies at 1.4.
constexpr float LAWN_HEIGHT = 2;

/// A style's models, by PropKind.
struct SceneryKit {
    std::array<std::vector<std::shared_ptr<engine::Model>>, 4> models;

    void Read(engine::RecordReader& read)
    {
        // The order must be that of PropKind, whose value is the index into both arrays. A new
        // kind needs a name here and a larger array.
        constexpr std::array NAMES{"landmarks", "trees", "shrubs", "afloat"};
        for (std::size_t kind = 0; kind < models.size(); ++kind) {
            read(NAMES[kind], models[kind]);
            // SetStyle takes the variant modulo the list's size, so an empty list would make it
            // divide by zero.
            if (models[kind].empty())
                read.Fail(NAMES[kind], "must have a model");
        }
    }
};

class StyledProp : public game::CustomizableElement {
public:
    StyledProp(PropKind kind, int variant) : _kind(kind), _variant(variant) {}

    // Can be called again to change the style: the old model goes first, so two never overlap. A
    // style without a kit leaves the prop with nothing to show.
    void SetStyle(const game::StyleConfig& config) override
    {
        if (_model)
            _model->DestroyImmediate();
        if (const auto kit = engine::Assets::TryLoad<SceneryKit>("Scenery/" + config.Name)) {
            const auto& models = kit->models[static_cast<std::size_t>(_kind)];
            _model = Host().CreateChild("Model");
            // The modulo lets a prop be placed before the length of the style's list is known:
            // variant 7 shows the second model of three and the third of five.
            models[static_cast<std::size_t>(_variant) % models.size()]->BuildInto(*_model);
        }
    }

private:
    PropKind _kind;
    int _variant;
    engine::Ref<GameObject> _model;
};

/// Lets its children rise from the sea as they come out of the fog, where they would otherwise pop up against the sky.
class Horizon : public engine::Component {
private:
    /// The last share of the fog's depth, over which a child rises, and by how much.
    static constexpr float RISING_SHARE = 0.16f;
    static constexpr float SUNK_DEPTH = 7;

    void OnLateUpdate() override
    {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::RenderSettings& settings = engine::RenderSettings::Current();
        if (!camera)
            return;
        // The eye is taken into this object's space while the forward direction stays in world
        // space. The two agree as long as this object is neither rotated nor scaled.
        const Vector3 eye = Host().InverseTransformPoint(camera->Host().Position()), forward = camera->Host().Forward();
        for (GameObject* child : Host().Children()) {
            // Dropping y measures the depth from the water's surface. Otherwise last frame's
            // sinking would feed into this frame's result.
            Vector3 position = child->LocalPosition() * Vector3(1, 0, 1);
            const float sunk = engine::InverseLerp(settings.fogEnd * (1 - RISING_SHARE), settings.fogEnd,
                                                   engine::Dot(position - eye, forward));
            // Squared, so that the last of the rise is gentle. With the fog ending at 100, a child
            // at depth 100 lies 7 down, at 92 only 1.75, and at 84 it has fully risen. Without fog
            // there is nothing to hide the rise, so children stay at 0.
            position.y = settings.isFogEnabled ? -SUNK_DEPTH * sunk * sunk : 0;
            if (position != child->LocalPosition())
                child->SetLocalPosition(position);
        }
    }
};

// Draws the variant, the turn and the size in that order. Callers that want a fixed turn or size
// set it afterwards, which leaves the number of draws unchanged.
GameObject& Scatter(GameObject& parent, PropKind kind, Vector3 position, RandomStream& random)
{
    GameObject& prop = AddProp(parent, kind, position, random.Range(0, 1000));
    prop.SetLocalEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    prop.SetLocalScale(random.Range(0.85f, 1.15f));
    return prop;
}

/// An outlying island is only seen from afar, so it does without what is small.
enum class IslandKind { Wooded, Landmark, Outlying };

void AddIsland(GameObject& sea, Vector3 position, float radius, IslandKind islandKind, RandomStream& random)
{
    GameObject& island = sea.CreateChild("Island", position);
    const float height = random.Range(0.7f, 1.2f);
    // The ground is a child of its own so that its uneven scale does not stretch the props, which
    // hang on the unscaled island.
    GameObject& ground = engine::Model::Spawn("Models/Scenery/Island", island);
    ground.SetLocalScale({radius / ISLAND_RADIUS, height, radius / ISLAND_RADIUS});
    ground.SetLocalEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    ground.AddComponent<game::CustomizableIslandSegment>();

    // A bearing of 0 points along +z, away from the start, and `reach` is a share of the radius.
    // The height follows the ground's scale, which keeps the props on the lawn.
    const auto plant = [&](PropKind kind, float bearing, float reach) -> GameObject& {
        return Scatter(island, kind, engine::Euler(0, bearing, 0) * Vector3(0, LAWN_HEIGHT * height, reach * radius),
                       random);
    };
    if (islandKind == IslandKind::Landmark) {
        GameObject& landmark = plant(PropKind::Landmark, 0, 0.08f);
        // Replaces the random turn from Scatter: 205 degrees on the right of the track and 155 on
        // the left.
        landmark.SetLocalEulerAngles({0, 180 + 25 * engine::Sign(position.x), 0});
        landmark.SetLocalScale(1);
    } else {
        // A wooded island of radius 5 gets three trees, an outlying one of the same radius two,
        // and one of radius 3.2 a single tree.
        const int trees = radius > 4.6f && islandKind == IslandKind::Wooded ? 3 : radius > 3.5f ? 2 : 1;
        // Trees stand 100 degrees apart, centred on the far side give or take 30. Without that
        // offset, three stand at -100, 0 and 100, which leaves the near side to the shrubs.
        const float first = random.Range(-30.0f, 30.0f) - 50 * static_cast<float>(trees - 1);
        for (int i = 0; i < trees; ++i)
            plant(PropKind::Tree, first + 100 * static_cast<float>(i), trees > 1 ? 0.42f : 0.15f);
    }
    if (islandKind == IslandKind::Outlying)
        return;
    // The shrubs stand toward the camera, where nothing hides them.
    for (const float bearing : {145.0f, 215.0f})
        plant(PropKind::Shrub, bearing + random.Range(-12.0f, 12.0f), 0.55f);
}

} // namespace

void AddScenery(GameObject& level, const SceneryPlan& plan)
{
    AddWater(level, {0, plan.waterHeight, plan.length / 2}, Vector2(0, plan.length) + 2 * WATER_MARGIN);
    GameObject& sea = level.CreateChild("Islands", {0, plan.waterHeight, 0});
    sea.AddComponent<Horizon>();

    RandomStream random(static_cast<std::uint64_t>(plan.seed));
    for (const float side : {-1.0f, 1.0f}) {
        // The different starts keep landmarks from facing each other: on the left they are the
        // first and fifth islands, on the right the third and seventh.
        int count = side < 0 ? 0 : 2;
        // The first island's centre lies between z = -8 and z = 2, and centres go on until 90 past
        // the track's end.
        for (float z = random.Range(0.0f, 10.0f) - LEAD_IN; z < plan.length + RUN_OUT; ++count) {
            const bool hasLandmark = count % 4 == 0;
            const float radius = hasLandmark ? 4.4f : random.Range(3.0f, 5.2f), gap = random.Range(9.0f, 16.0f);
            // Counting the radius in keeps the shore, not just the centre, clear of the track:
            // with a clearance of 5, a landmark's centre is at least 9.4 out.
            const float x = plan.clearance + radius + random.Range(0.0f, 1.5f);
            AddIsland(sea, {side * x, 0, z}, radius, hasLandmark ? IslandKind::Landmark : IslandKind::Wooded, random);
            const float afloatX = plan.clearance + random.Range(1.0f, 3.0f);
            // Turned toward the track, so that no sail is seen edge on.
            GameObject& afloat = Scatter(sea, PropKind::Afloat, {side * afloatX, 0, z + radius + gap / 2}, random);
            afloat.SetLocalEulerAngles({0, 180 + side * random.Range(45.0f, 75.0f), 0});
            // An odd count is never a landmark. The outlying island is at least 12 further out,
            // while the two radii add up to 10.2 at most, so the shores do not meet.
            if (count % 2 == 1)
                AddIsland(sea, {side * (x + random.Range(12.0f, 16.0f)), 0, z + gap}, 5, IslandKind::Outlying, random);
            // The step is at least 3 + 9 + 4 = 16, so the loop ends for any finite length.
            z += radius + gap + 4;
        }
    }
}

GameObject& AddWater(GameObject& parent, Vector3 localCenter, Vector2 size)
{
    GameObject& water = parent.CreateChild("Water", localCenter);
    water.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Shapes::Plane(size)),
                                             engine::Assets::Load<engine::Material>("Materials/Water"));
    water.AddComponent<game::CustomizableWater>();
    return water;
}

GameObject& AddProp(GameObject& parent, PropKind kind, Vector3 localPosition, int variant)
{
    GameObject& prop = parent.CreateChild("Prop", localPosition);
    prop.AddComponent<StyledProp>(kind, variant);
    return prop;
}

} // namespace content
