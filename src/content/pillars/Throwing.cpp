/*
 * Equips a creature for the pillars run with a thrower, a bifurcator and an emitter of coin
 * labels. The bullet and the label are handed over as templates around the two build functions,
 * each of which fills a bare root with its parts and adds last the component that drives them.
 */
#include "content/pillars/Throwing.h"

#include "content/ui/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/Enums.h"
#include "game/creature/view/AlwaysLookAtCamera.h"
#include "game/run/pillars/Bullet.h"
#include "game/run/pillars/MoneyEffectsController.h"
#include "game/run/pillars/MoneyEmitter.h"
#include "game/run/pillars/ProjectilesBifurcator.h"
#include "game/run/pillars/Thrower.h"

namespace content {

using engine::GameObject;
using engine::Place;
using engine::Template;

namespace {

void BuildBullet(GameObject& root)
{
    engine::Model::Build("Models/Pillars/Bullet", root);
    root.SetLayer(game::LayerType::Weapon);
    root.AddComponent<engine::Body>();
    // A trigger reports overlaps without pushing what it meets. Bullets also ignore each other,
    // since the contact matrix keeps the Weapon layer from touching itself.
    root.AddComponent<engine::SphereCollider>(0.2f).SetTrigger(true);
    // At this speed the arc takes two steps, and the bullet is all but fully grown after them.
    root.AddComponent<game::Bullet>(
        {.speed = 29, .parabolicTrajectory = engine::Curve::Smooth({{0, 0.5f}, {1, 0.9f}}), .disposeTime = 0.75f});
}

void BuildCoinLabel(GameObject& root)
{
    root.AddComponent<game::AlwaysLookAtCamera>();
    GameObject& canvas = engine::AddWorldCanvas(root, "Canvas", {}, {250, 100}, 0.006f).Host();
    // The text starts empty, and the controller added below is given this label for the amount.
    const IconLabel label = AddIconLabel(canvas, "Coins", Place::Centered({250, 100}), "Coin", "", Palette::Gold);
    // Beside the level plate, which stands over the head.
    label.root.RequireComponent<engine::RectTransform>().SetAnchoredPosition({190, 0});
    root.AddComponent<game::MoneyEffectsController>({.moneyText = label.label,
                                                     .uiRoot = label.root.RequireComponent<engine::RectTransform>(),
                                                     .canvasGroup = label.root.AddComponent<engine::CanvasGroup>(),
                                                     .fromOffset = {60, 0, 0},
                                                     .toOffset = {0, 220, 0},
                                                     .fadeDuration = 0.12f});
}

} // namespace

void AddThrowing(GameObject& creature)
{
    // The bifurcator is added while the thrower's wiring is evaluated, so it is already on the
    // creature when the thrower is made.
    creature.AddComponent<game::Thrower>({.bulletPrefab = Template("Bullet", BuildBullet),
                                          .bifurcator = creature.AddComponent<game::ProjectilesBifurcator>(),
                                          .offsetVector = {0, 0, 1}});
    creature.AddComponent<game::MoneyEmitter>({Template("CoinLabel", BuildCoinLabel)});
}

} // namespace content
