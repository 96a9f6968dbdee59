#include "game/arena/level/SeeThrough.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

using engine::MeshRenderer;
using engine::Vector3;

namespace {

constexpr float FADED_OPACITY = 0.35f;
constexpr float FADE_SPEED = 4; // Opacity a second.
// The stretch of the line of sight that is probed, in units from the head. Nothing is tall enough to hide it from
// farther, and what the head only brushes against does not hide it.
constexpr float SIGHT_FROM = 1;
constexpr float SIGHT_TO = 7;
constexpr float SIGHT_STEP = 0.5f;

} // namespace

void SeeThrough::OnUpdate()
{
    const float opacity =
        engine::MoveTowards(_opacity, IsInTheWay() ? FADED_OPACITY : 1, FADE_SPEED * engine::Time::DeltaTime());
    if (std::exchange(_opacity, opacity) == opacity)
        return;
    for (MeshRenderer* renderer : Host().GetComponentsInChildren<MeshRenderer>(engine::Search::IncludeInactive))
        for (const std::shared_ptr<engine::Material>& material : renderer->OwnMaterials())
            material->SetColor(material->GetColor().WithAlpha(opacity));
}

bool SeeThrough::IsInTheWay() const
{
    const CrusherCreaturePlayer* player = Service<CrusherPlayerService>().Player();
    const engine::Camera* camera = engine::Camera::Main();
    if (!player || !camera)
        return false;
    const Vector3 head = player->Host().Position();
    if (engine::Distance(head, Host().Position()) > SIGHT_TO)
        return false;

    const engine::Ray sight{head, engine::Normalize(camera->Host().Position() - head)};
    for (const MeshRenderer* renderer : Host().GetComponentsInChildren<MeshRenderer>()) {
        const engine::Bounds bounds = renderer->WorldBounds();
        for (float distance = SIGHT_FROM; distance <= SIGHT_TO; distance += SIGHT_STEP)
            if (bounds.Contains(sight.PointAt(distance)))
                return true;
    }
    return false;
}

} // namespace game
