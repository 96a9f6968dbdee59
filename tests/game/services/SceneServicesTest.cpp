/*
 * Checks the pool of visual effects and the links that tie one object's fate to another. The
 * effects fixture offers one pooled and one unpooled key built from the same simple template, and
 * compares object addresses to tell reuse from a new instance. The link test ties several objects
 * to two parents, and nothing happens to them until the hub is updated after a parent was disabled
 * or destroyed.
 */
#include "game/GameTest.h"
#include "game/config/EffectsConfig.h"
#include "game/services/LinkService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class Effects : public test::ServiceTest {
protected:
    // The service member is created before this body runs, so the config can reach it only if it
    // is looked up later than that.
    Effects()
    {
        const auto effect = [](bool shouldUsePool) {
            return engine::Template(
                "Effect", [=](GameObject& root) { root.AddComponent<Vfx>({.shouldUsePool = shouldUsePool}); });
        };
        engine::Assets::Put(
            Constants::Paths::Configs::EFFECTS_CONFIG,
            std::make_shared<EffectsConfig>(EffectsConfig{{{effect(true), "pooled"}, {effect(false), "single"}}}));
    }

    GameObject& Spawn(const char* key, GameObject* parent = nullptr)
    {
        return _effects.SpawnEffectToPosition(key, {1, 2, 3}, parent).Host();
    }

    VfxService& _effects = Add<VfxService>(_resources);
};

TEST_F(Effects, TheLastIdleInstanceOfAPooledKeyIsReused)
{
    // The first three must be different objects, because an active instance is not up for reuse.
    const std::array spawned{&Spawn("pooled"), &Spawn("pooled"), &Spawn("pooled"), &Spawn("single")};
    for (const int i : {0, 2, 3}) {
        spawned[i]->SetEulerAngles({0, 90, 0});
        spawned[i]->SetActive(false);
    }
    // Instances 0 and 2 are idle, and the later one is taken first. Number 1 is still active and
    // is passed over.
    EXPECT_EQ(&Spawn("pooled"), spawned[2]);
    // Reuse resets the 90 degree turn given above; the KeepRotation variant below leaves it, so
    // that one still faces right.
    EXPECT_EQ(spawned[2]->Forward(), engine::Vec::Forward);
    EXPECT_EQ(&_effects.SpawnEffectToPosition("pooled", {}, KeepRotation{}).Host(), spawned[0]);
    EXPECT_VECTOR_NEAR(spawned[0]->Forward(), engine::Vec::Right, 1e-5f);
    EXPECT_NE(&Spawn("single"), spawned[3]);
    EXPECT_THROW(Spawn("unknown"), std::out_of_range);
}

TEST_F(Effects, APooledEffectSurvivesWhatBecomesOfItsParent)
{
    GameObject& parent = GameObject::Create("Pillar");
    parent.SetPosition({5, 0, 0});
    // The position is given in world space: 1 seen from a parent at 5 is -4.
    EXPECT_EQ(Spawn("pooled", &parent).LocalPosition(), Vector3(-4, 2, 3));
    // Hiding the parent hides the effect and makes it idle. On reuse it has to leave that parent,
    // or it would stay invisible.
    parent.SetActive(false);
    GameObject& reused = Spawn("pooled");
    EXPECT_TRUE(reused.IsActiveInHierarchy());

    reused.SetParent(&parent);
    // The pooled instance is a child again and goes down with its parent, so the pool must not
    // hand out a dead one.
    parent.DestroyImmediate();
    EXPECT_TRUE(Spawn("pooled").IsActiveInHierarchy());
}

using Links = test::ServiceTest;

TEST_F(Links, FireOnceWhenTheParentIsInactiveOrGone)
{
    Add<LinkService>();
    const auto create = [] { return Ref(GameObject::Create("Object")); };
    const Ref hidden = create(), destroyed = create(), trail = create(), glow = create(), freed = create(),
              orphan = create();
    LinkService::SetLink(*hidden, *trail, LinkBehaviour::DestroyOnDisable);
    LinkService::SetLink(*hidden, *glow, LinkBehaviour::DisableOnDisable);
    LinkService::SetLink(*hidden, *freed, LinkBehaviour::DestroyOnDisable);
    // A link is named by both its object and its behaviour, so both are given to remove it.
    LinkService::RemoveLink(*hidden, {freed, LinkBehaviour::DestroyOnDisable});
    LinkService::SetLink(*destroyed, *orphan, LinkBehaviour::DisableOnDisable);
    _hub.Update();
    // As long as the parents are active, an update leaves the linked objects alone.
    EXPECT_TRUE(glow->IsActiveSelf());

    hidden->SetActive(false);
    // A destroyed parent counts as disabled, so its link fires as well.
    destroyed->DestroyImmediate();
    _hub.Update();
    // Destruction takes effect with the step, so the trail is checked after it.
    Step();
    EXPECT_FALSE(trail || glow->IsActiveSelf() || orphan->IsActiveSelf());
    EXPECT_TRUE(freed);

    glow->SetActive(true);
    _hub.Update();
    // The parent is still inactive, but its link was used up when it fired, so an object switched
    // on again stays on.
    EXPECT_TRUE(glow->IsActiveSelf());
}

} // namespace
} // namespace game
