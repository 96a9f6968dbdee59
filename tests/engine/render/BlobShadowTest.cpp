#include "engine/render/BlobShadow.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// The box that a picture keeps a patch by.
Bounds ReachOf(const BlobShadow::Patch& patch)
{
    const Vector3 reach = glm::abs(patch.right) + glm::abs(patch.forward);
    return {patch.center - reach, patch.center + reach};
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

using BlobShadowTest = test::EngineTest;

TEST_F(BlobShadowTest, ASeenPatchOnASlopeIsKeptAndOnlyUnseenOnesAreLeftBeforeTheirRay)
{
    GameObject& slope = GameObject::Create("Slope");
    slope.SetEulerAngles({0, 0, 35});
    slope.AddComponent<BoxCollider>(Vector3(40, 0.2f, 40));
    // A long body's round spots, one almost as high as a shadow shows and one sunk a little into the ground, and a
    // turned object's own oblong shadow.
    auto& shadow = GameObject::Create("Body").AddComponent<BlobShadow>({.ground = LayerMask::All()});
    for (const float x : {-6.0f, -3.0f, -1.0f, 0.0f, 1.5f, 4.0f})
        shadow.Spots().push_back({{x, 0.7f * x + (x == 0 ? 7.3f : x == 1.5f ? -0.2f : 2), x / 2}, 1.6f});
    GameObject& turned = GameObject::Create("Turned");
    turned.SetPosition({7, 7, 3});
    turned.SetEulerAngles({0, 45, 0});
    auto& own = turned.AddComponent<BlobShadow>({.size = {2, 3}, .ground = LayerMask::All()});
    Step();
    std::vector<BlobShadow::Patch> all;
    shadow.AppendPatches(all);
    own.AppendPatches(all);
    ASSERT_EQ(all.size(), 7u) << "the rays find the slope";
    const auto appendAll = [&](std::vector<BlobShadow::Patch>& patches,
                               const std::function<bool(const Bounds&)>& mayShow) {
        shadow.AppendPatches(patches, mayShow);
        own.AppendPatches(patches, mayShow);
    };

    // Each view takes in only a corner of one patch's box, which a coarser test than the picture's must not lose.
    const Vector3 tiny(0.001f);
    for (const BlobShadow::Patch& patch : all) {
        for (const Bounds& view : {Bounds{ReachOf(patch).max - tiny, ReachOf(patch).max},
                                   Bounds{ReachOf(patch).min, ReachOf(patch).min + tiny}}) {
            std::vector<BlobShadow::Patch> kept;
            appendAll(kept, [&view](const Bounds& bounds) { return Overlap(bounds, view); });
            EXPECT_TRUE(std::ranges::any_of(kept,
                                            [&](const BlobShadow::Patch& other) {
                                                return other.center == patch.center && other.opacity == patch.opacity;
                                            }))
                << "the patch at x " << patch.center.x << " was left out";
            EXPECT_LT(kept.size(), all.size()) << "what cannot be seen is left out";
        }
    }
    std::vector<BlobShadow::Patch> none;
    appendAll(none, [](const Bounds&) { return false; });
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace engine
