#pragma once

// The parts that every creature is built from, on the track, in the arena and in the shop.

#include "content/creatures/CreatureKind.h"
#include "game/creature/view/CreatureHead.h"

namespace content {

enum class HeadTurn { Eased, Instant };

/// Gives `root` all that a controller asks of a creature but its sensors and its plate: the body's renderer and shadow,
/// the head with its hat mounter, the limbs, the MaterialsController and the CollisionHandler. Heads and legs fit a
/// `Diameter` of 0.64, so size a creature by its scale. The root itself serves as the follow transform.
game::CreatureHead& BuildCreatureRig(engine::GameObject& root, const CreatureKind& kind, HeadTurn headTurn);

/// The part of the rig that is seen: an empty renderer for the body, the head, and the MaterialsController.
game::CreatureHead& AddHeadAndSkin(engine::GameObject& root, const CreatureKind& kind, HeadTurn headTurn);
/// Builds a pair of legs that wears whatever skin `head` does.
void AddLegsModel(engine::GameObject& root, const std::string& model, const engine::MeshRenderer* head);

/// Lets a creature touch things: puts `root` on the layer Snake, with a body and a trigger round the head.
void AddCreatureContacts(engine::GameObject& root);

/// A creature that only poses, for shop windows and icons: about 2.4 across and up to 2 high, standing on y = 0 and
/// facing +z. `root` gets the MaterialsController; the returned head takes a hat.
game::CreatureHead& BuildCreatureFigure(engine::GameObject& root, game::CreatureType type);

} // namespace content
