/*
 * Checks single props and effects on objects built by hand, without loading a level. A test
 * creates the objects, adds the component with its settings, then steps time or calls the
 * component directly and looks at active flags, angles, meshes or material values. Where
 * collisions matter, the trigger event is raised by the test itself. Several components read their
 * surroundings when they start or are activated, so the children have to be in place before that.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/spline/BezierPath.h"
#include "game/GameTest.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Enums.h"
#include "game/run/level/ModelCombiner.h"
#include "game/run/level/ShaderDrivers.h"
#include "game/run/obstacles/DisableZone.h"
#include "game/run/obstacles/EffectSwapper.h"
#include "game/run/obstacles/ObstacleRotationController.h"
#include "game/run/track/BlobsPathGenerator.h"
#include "game/services/Vfx.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using PropsTest = test::ServiceTest;

TEST_F(PropsTest, AnEffectRetiresOnRealTimeAndComesBackUnpinned)
{
    GameObject& object = GameObject::Create("Effect");
    object.SetLocalScale(2);
    object.AddComponent<engine::ParticleSystem>("Effects/Track/Crumbs");
    const auto& constraint = object.AddComponent<engine::ParentConstraint>();
    Vfx& effect = object.AddComponent<Vfx>({.shouldUsePool = true});

    // At a tenth of the speed, an effect that counted game time would need ten times the steps and
    // still be active at the end.
    engine::Time::SetScale(0.1f);
    effect.SetParentConstraint(GameObject::Create("Head")).SetSize(0.75f, SizeBasis::OwnSize).Play();
    // OwnSize multiplies the scale that the object already has: 2 * 0.75 = 1.5.
    EXPECT_EQ(object.LocalScale().x, 1.5f);
    Step(40);
    // Switching the object off in mid-play must also release the constraint, or its next use would
    // still follow the old head.
    object.SetActive(false);
    EXPECT_EQ(constraint.SourceCount(), 0);

    // The first play's retirement must not cut the second short.
    object.SetActive(true);
    effect.Play();
    // The effect lasts between 55 and 65 steps. The first play began 40 steps earlier, so its end
    // would fall 15 to 25 steps into this one.
    Step(55);
    EXPECT_TRUE(object.IsActiveSelf());
    Step(10);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(PropsTest, OnlyAnIntervalRotorTurnsBack)
{
    // One second of the five is the start delay. In the other four the first rotor makes four
    // turns of 40 degrees, 160 in all, while the second has turned back to where it began.
    for (const auto& [type, angle] : {std::pair(RotationType::Always, 160), {RotationType::Interval, 0}}) {
        GameObject& rotor = GameObject::Create("Rotor");
        rotor
            .AddComponent<ObstacleRotationController>(
                {.rotationGameObject = rotor, .rotationAngle = 40, .rotationType = type, .animationStartDelay = 1})
            .StartAnimation();
        StepSeconds(5);
        // Compared as a difference of angles, so that 359 degrees counts as close to 0.
        EXPECT_NEAR(engine::DeltaAngle(rotor.EulerAngles().z, angle), 0, 2);
    }
}

TEST_F(PropsTest, ARotorShowsTheEffectOfTheWayItTurns)
{
    GameObject& rotor = GameObject::Create("Rotor");
    GameObject& left = rotor.CreateChild("Left");
    GameObject& right = rotor.CreateChild("Right");
    left.SetActive(false);
    rotor.AddComponent<EffectSwapper>({.left = left, .right = right, .root = rotor});
    Step();
    // The change since the last step decides, not the angle itself: 20 is reached from 30 and
    // shows the right effect, 25 is reached from 20 and shows the left one.
    for (const auto& [angle, isRight] : {std::pair(40.0f, false), {30.0f, true}, {20.0f, true}, {25.0f, false}}) {
        rotor.SetRotation(engine::Euler({0, 0, angle}));
        Step();
        EXPECT_EQ(right.IsActiveSelf(), isRight) << angle;
        EXPECT_NE(left.IsActiveSelf(), isRight) << angle;
    }
}

TEST_F(PropsTest, AZoneSwitchesOffOnlyItsLayers)
{
    GameObject& zone = GameObject::Create("Zone");
    auto& relay = zone.AddComponent<CollisionHandler>();
    zone.AddComponent<DisableZone>(
        {.collisionHandler = relay, .collisionMask = engine::LayerMask::Of(LayerType::Food)});
    // Both visitors enter through the same relay, so the mask alone makes the difference between
    // them.
    for (const LayerType layer : {LayerType::Food, LayerType::Snake}) {
        GameObject& visitor = GameObject::Create("Visitor");
        visitor.SetLayer(layer);
        relay.OnEnterTrigger.Raise(visitor.AddComponent<engine::BoxCollider>());
        EXPECT_EQ(visitor.IsActiveSelf(), layer != LayerType::Food);
    }
}

TEST_F(PropsTest, MeshesOfOneMaterialMergeIntoTheFirst)
{
    GameObject& root = GameObject::Create("Props");
    // The root stays inactive until its children exist and GetChilds has collected them, because
    // the merge happens on activation.
    root.SetActive(false);
    const auto box = std::make_shared<engine::Mesh>(engine::Shapes::Box(engine::Vec::One));
    const auto& host = root.CreateChild("Host", {1, 0, 0}).AddComponent<engine::MeshRenderer>(box);
    // A material of its own keeps this mesh out of the merge, although it has the same shape and
    // parent.
    const auto& other = root.CreateChild("Other").AddComponent<engine::MeshRenderer>(box, engine::Material::Create({}));
    const auto& twin = root.CreateChild("Twin", {4, 0, 0}).AddComponent<engine::MeshRenderer>(box);
    root.AddComponent<ModelCombiner>().GetChilds();
    root.SetActive(true);

    EXPECT_EQ(host.GetMesh()->TriangleCount(), 2 * box->TriangleCount());
    // The merged mesh is in the host's space: the twin is 4 - 1 = 3 away and its box reaches 0.5
    // further.
    EXPECT_EQ(host.GetMesh()->GetBounds().max.x, 3.5f);
    EXPECT_FALSE(twin.Host().IsActiveSelf());
    EXPECT_TRUE(other.Host().IsActiveSelf());
}

TEST_F(PropsTest, ABlendSpansAllItsMeshesUnlessItsTopIsGiven)
{
    const auto box = std::make_shared<engine::Mesh>(engine::Shapes::Box(engine::Vec::One));
    // A custom top of 0 means that none is given. The boxes then span 1 - 0.5 = 0.5 to 4 + 0.5 =
    // 4.5, and the low box gets the range of the whole tower.
    for (const auto& [customTop, top] : {std::pair(0.0f, 4.5f), {3.5f, 3.5f}}) {
        GameObject& root = GameObject::Create("Tower");
        auto& low = root.CreateChild("Low", {0, 1, 0}).AddComponent<engine::MeshRenderer>(box);
        root.CreateChild("High", {0, 4, 0}).AddComponent<engine::MeshRenderer>(box);
        root.AddComponent<BlendTextures>({customTop}).Init();
        EXPECT_EQ(low.SharedMaterial()->GetFloat(engine::PropertyId::Min), 0.5f);
        EXPECT_EQ(low.SharedMaterial()->GetFloat(engine::PropertyId::Max), top);
    }
}

TEST_F(PropsTest, FoodIsLaidAnewAlongACurve)
{
    GameObject& root = GameObject::Create("Trail");
    auto& generator = root.AddComponent<BlobsPathGenerator>(
        {.path = root.AddComponent<engine::BezierPath>(std::vector<Vector3>{{}, {0, 0, 10.5f}}),
         .blobPrefab = {"Blob", [](GameObject&) {}}});
    generator.Generate();
    // The second call has to replace the first one's blobs, otherwise there would be ten children.
    generator.Generate();
    ASSERT_EQ(root.ChildCount(), 5);
    // Five blobs that end near 8 fit a spacing of 2 from the start. The path is 10.5 long, yet no
    // blob is laid at 10.
    EXPECT_NEAR(root.Child(4).Position().z, 8, 0.01f);
}
