/*
 * Puts a creature together on a root object: body renderer, head, materials, shadows and limbs.
 * BuildCreatureRig runs the whole sequence, while AddHeadAndSkin and AddLegsModel also serve
 * figures that are posed without it. The head comes early because the materials and the limbs both
 * need its renderer. AddCreatureContacts is a separate step, so the root has no trigger until it
 * is called.
 */
#include "content/creatures/CreatureRig.h"

#include "content/creatures/Gaze.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Enums.h"
#include "game/creature/limbs/Limb.h"
#include "game/creature/limbs/LimbAnimationController.h"
#include "game/creature/limbs/LimbPair.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/creature/limbs/SmoothRotation.h"
#include "game/creature/view/SnakeHeadAnimationEvents.h"

namespace content {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;
using game::CreatureBodyPartType;
using game::LayerType;

namespace {

// With its radius of 0.5 the sphere reaches from z = -0.25 to 0.75, mostly ahead of the root's
// origin.
constexpr Vector3 HEAD_TRIGGER_CENTER{0, 0, 0.25f};
constexpr float HEAD_TRIGGER_RADIUS = 0.5f;
constexpr float LEGS_TRIGGER_RADIUS = 0.5f;
/// The body's blobs overlap about three deep.
constexpr float BODY_SHADOW_OPACITY = 0.14f;

void AddLimb(GameObject& root, const std::string& model, const MeshRenderer* head)
{
    AddLegsModel(root, model, head);
    root.SetLayer(LayerType::Default);
    // A body of its own keeps the limb's contacts from counting as the creature's.
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::SphereCollider>(LEGS_TRIGGER_RADIUS).SetTrigger(true);
    // The braces are evaluated in order, so the rotation, collision and animation components are
    // on the limb before Limb itself. GetComponent gives null when the leg model has no Animator.
    root.AddComponent<game::Limb>({
        .limbRoot = root,
        .smoothRotation = root.AddComponent<game::SmoothRotation>({.rootToRotate = root}),
        .collision = root.AddComponent<game::CollisionHandler>(),
        .animator =
            root.AddComponent<game::LimbAnimationController>({.animator = root.GetComponent<engine::Animator>()}),
    });
}

void AddLimbs(GameObject& root, const CreatureKind& kind, MeshRenderer& head)
{
    game::LimbsSystemBase::Wiring limbs;
    for (const CreatureKind::Legs& legs : kind.legs) {
        // No limb is built here: the pair gets a template from which to make them. The lambda
        // copies the model name because it may run after kind is gone.
        const engine::Template limb("Limb", [model = legs.model, head = engine::Ref(head)](GameObject& limbRoot) {
            AddLimb(limbRoot, model, head);
        });
        limbs.limbPairs.emplace_back(root.CreateChild("LimbPair")
                                         .AddComponent<game::LimbPair>({
                                             .limbPrefab = limb,
                                             .haveDistanceThreshold = legs.maxDistance.has_value(),
                                             .maxDistanceFromTheBeginning = legs.maxDistance.value_or(0),
                                             .referenceLocation = legs.location,
                                         }));
    }
    // A kind without legs still gets a limb system, with no pairs in it.
    if (kind.legs.empty())
        root.AddComponent<game::LimbsSystemBase>(std::move(limbs));
    else
        root.AddComponent<game::LizardLimbSystem>(std::move(limbs));
}

game::CreatureHead& AddHead(GameObject& root, const CreatureKind& kind, HeadTurn headTurn)
{
    GameObject& head = root.CreateChild("Head");
    // The model has to come first: the Animator and the Hat child required below are part of it.
    MeshRenderer& renderer = engine::Model::Build(kind.head, head);
    auto& animator = head.RequireComponent<engine::Animator>();

    auto& events = head.AddComponent<game::SnakeHeadAnimationEvents>();
    // Passes on only BiteCompleted; other events of the animation are ignored.
    animator.OnAnimationEvent.Subscribe(&events, [&events](const std::string& name) {
        if (name == "BiteCompleted")
            events.BiteCompleted();
    });

    const game::CreatureHead::Wiring wiring{
        .headRenderers = renderer,
        .hatMounter = head.Require("Hat").AddComponent<game::HatMounter>({.hatSettings = kind.hats}),
        .animator = animator,
        .forwardEffectRoot = head.CreateChild("ForwardEffectRoot", {0, 0, 0.8f}),
        .upwardEffectRoot = head.CreateChild("UpwardEffectRoot", {0, 0.7f, 0.3f}),
        .upwardRightEffectRoot = head.CreateChild("UpwardRightEffectRoot", {0.7f, 0.7f, 0.2f}),
        .bulletSpawnRoot = head.CreateChild("BulletSpawnRoot", {0, 0.05f, 0.6f}),
    };
    if (headTurn == HeadTurn::Instant)
        return head.AddComponent<game::CrusherCreatureHead>(wiring);
    return head.AddComponent<game::CreatureHead>(wiring);
}

} // namespace

game::CreatureHead& AddHeadAndSkin(GameObject& root, const CreatureKind& kind, HeadTurn headTurn)
{
    // Added without a mesh, which BuildCreatureFigure sets afterwards.
    MeshRenderer& body = root.AddComponent<MeshRenderer>();
    game::CreatureHead& head = AddHead(root, kind, headTurn);
    // Covers both renderers, so it can only be added once the head is there.
    root.AddComponent<game::MaterialsController>(
            {.materialsSettings = {{head.HeadRenderers(), CreatureBodyPartType::Head},
                                   {body, CreatureBodyPartType::Body}}})
        .SetMaterials(kind.skin);
    return head;
}

void AddLegsModel(GameObject& root, const std::string& model, const MeshRenderer* head)
{
    engine::Model::Build(model, root);
    // With null the legs keep their model's own materials. Inactive parts are included, or they
    // would show other materials once switched on.
    if (head)
        for (MeshRenderer* part : root.GetComponentsInChildren<MeshRenderer>(engine::Search::IncludeInactive))
            part->ShareMaterialsWith(*head);
}

game::CreatureHead& BuildCreatureRig(GameObject& root, const CreatureKind& kind, HeadTurn headTurn)
{
    game::CreatureHead& head = AddHeadAndSkin(root, kind, headTurn);
    // Only a head with an EyeR gets a gaze, and such a head must have a Face too.
    if (head.Host().Find("EyeR"))
        head.Host().AddComponent<Gaze>({head.Host().RequireComponent<engine::Animator>(), head.Host().Require("Face")});
    const auto ground = engine::LayerMask::Of(LayerType::Ground);
    root.AddComponent<engine::BlobShadow>({.opacity = BODY_SHADOW_OPACITY, .ground = ground});
    // This is one blob at 0.28, while three body blobs of 0.14 blended over each other cover about
    // 0.36.
    head.Host().AddComponent<engine::BlobShadow>(
        {.size = {1.3f, 1.4f}, .offset = {0, 0, 0.3f}, .opacity = 2 * BODY_SHADOW_OPACITY, .ground = ground});
    root.AddComponent<game::CollisionHandler>();
    // Needs the finished head, since each limb takes over the materials of its renderer.
    AddLimbs(root, kind, head.HeadRenderers());
    return head;
}

void AddCreatureContacts(GameObject& root)
{
    // The body and trigger on the root make the creature's own contacts; limbs have bodies of
    // their own and so report theirs apart.
    root.SetLayer(LayerType::Snake);
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::SphereCollider>(HEAD_TRIGGER_RADIUS, HEAD_TRIGGER_CENTER).SetTrigger(true);
}

} // namespace content
