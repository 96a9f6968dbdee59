/*
 * Shows whether an enemy is too big to eat by swapping ready-made materials on its tail and head
 * and by making the head scowl. A single flag drives every choice and nothing remembers the last
 * one, so a repeated call simply sets the same look again.
 */
#include "game/creature/view/SnakeAppearance.h"

#include "engine/render/Renderer.h"
#include "game/config/EnemiesConfig.h"
#include "game/creature/CreatureControllerBase.h"
#include "game/creature/view/CreatureHead.h"

namespace game {

// The config is copied into storage of its own, so the caller's object need not outlive this one.
SnakeAppearance::SnakeAppearance(engine::GameObject& snake, const EnemiesConfig& enemiesConfig,
                                 CreatureControllerBase& controller)
    : _enemiesConfig(std::make_shared<EnemiesConfig>(enemiesConfig)), _controller(controller),
      _tailRenderer(snake.RequireComponent<engine::MeshRenderer>())
{}

void SnakeAppearance::Refresh(bool isTooBig)
{
    RefreshTail(isTooBig);
    RefreshHead(isTooBig);
}

void SnakeAppearance::RefreshTail(bool isTooBig)
{
    _tailRenderer->SetMaterial(isTooBig ? _enemiesConfig->CannotEatTailMaterial : _enemiesConfig->CanEatTailMaterial);
}

void SnakeAppearance::RefreshHead(bool isTooBig)
{
    CreatureView& view = _controller->View();
    view.SetHeadTexture(isTooBig ? _enemiesConfig->CannotEatHeadMaterial : _enemiesConfig->CanEatHeadMaterial);
    view.Head().SetScowling(isTooBig);
}

} // namespace game
