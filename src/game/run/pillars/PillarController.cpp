/*
 * Takes damage from weapon triggers and turns it into a falling fill, a number and finally a
 * break. A hit updates the hit points, then RefreshFill starts the Dissolve routine and Refresh
 * starts Melt if none are left. The two routines meet in _canBeDestroyed: Melt waits until the
 * fill has run down, so the pillar is seen to empty before the cone replaces it.
 */
#include "game/run/pillars/PillarController.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/common/CollisionHandler.h"
#include "game/common/MathHelper.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/pillars/ConeBlendShapeController.h"
#include "game/services/ResourcesService.h"

namespace game {

void PillarController::Initialize(int healthPoints)
{
    _healthPoints = _maxHealth = healthPoints;
    // While the object is inactive the runner stays null, and Refresh takes that as a reason not
    // to break the pillar.
    if (Host().IsActiveInHierarchy()) {
        _coroutineRunner = Service<ICoroutineRunnerService>();
        RefreshFill();
    }
    Refresh();
}

void PillarController::SetMaterial(std::shared_ptr<engine::Material> material)
{
    engine::MeshRenderer& renderer = *_wiring.pillarMeshRenderer;
    // Puts the one material in every slot and keeps the number of slots.
    renderer.SetMaterials(engine::MaterialList(renderer.SharedMaterials().size(), material));
}

float PillarController::Fill() const
{
    return _wiring.pillarMeshRenderer->SharedMaterial()->GetFloat(engine::PropertyId::Fill);
}

void PillarController::SetFill(float fill)
{
    for (const auto& material : _wiring.pillarMeshRenderer->OwnMaterials())
        material->SetFloat(engine::PropertyId::Fill, fill);
}

void PillarController::RefreshFill()
{
    // Two routines must not write the fill at once; the new one continues from wherever the old
    // one left it.
    _dissolveRoutine.Stop();
    if (engine::Approximately(Fill(), _wiring.minFillAmount))
        _canBeDestroyed = true;
    else
        _dissolveRoutine = _coroutineRunner->StartCoroutine(Dissolve());
}

engine::Routine PillarController::Dissolve()
{
    const float from = Fill();
    // With fill limits of 0 and 1, 5 of 10 hit points aim at 0.5.
    const float to =
        MathHelper::Remap(0, float(_maxHealth), _wiring.minFillAmount, _wiring.maxFillAmount, float(_healthPoints));
    for (float t = 0; t <= 1; t += engine::Time::DeltaTime() * _wiring.speed) {
        SetFill(engine::Lerp(from, to, t));
        co_await engine::EndOfFrame();
    }
    // The loop steps by frame time and can end short of t = 1, so the exact target is set here.
    SetFill(to);
    _canBeDestroyed |= engine::Approximately(to, _wiring.minFillAmount);
}

void PillarController::Refresh()
{
    _wiring.healthPointsText->SetText(std::to_string(_healthPoints));
    if (_healthPoints <= 0 && !_isDestroyed && _coroutineRunner)
        Break();
}

void PillarController::Break()
{
    // Set first, so that a later Refresh cannot break the pillar and pay the coins twice.
    _isDestroyed = true;
    _subscriptions.Clear();
    TinyPlayerData::AddCoins(
        Service<ResourcesService>().GetGameConfig().SecondFinishConfig.CoinsCountForDestroyedPillar);
    _wiring.healthPointsText->Host().SetActive(false);
    DisableColliders();
    _coroutineRunner->StartCoroutine(Melt());
}

void PillarController::DisableColliders()
{
    for (const auto* colliders : {&_wiring.colliders, &_wiring.gapColliders})
        for (engine::Collider* collider : *colliders)
            collider->SetEnabled(false);
}

engine::Routine PillarController::Melt()
{
    co_await engine::Until([this] { return _canBeDestroyed; });
    _wiring.pillarModelRoot->SetActive(false);
    _wiring.coneBlendShapeController->Host().SetActive(true);
    _wiring.coneBlendShapeController->StartBlendShapeAnimation(engine::Bind(this, &PillarController::ShrinkCone));
    // Raised once the model is gone, which is later than IsDestroyed() turning true.
    OnPillarDestroyed.Raise();
}

void PillarController::ShrinkCone()
{
    engine::GameObject& cone = _wiring.coneBlendShapeController->Host();
    engine::Tween::Scale(cone, 0, _wiring.scaleDuration).OnComplete(cone, [&cone] { cone.SetActive(false); });
}

void PillarController::OnEnable()
{
    // A broken pillar that is enabled again no longer listens for hits.
    if (!_isDestroyed)
        _subscriptions.Add(
            _wiring.collisionHandler->OnEnterTrigger.Subscribe(this, &PillarController::OnEnterTrigger_Handler));
}

void PillarController::OnDisable()
{
    _subscriptions.Clear();
}

void PillarController::OnEnterTrigger_Handler(engine::Collider& other)
{
    engine::GameObject& projectile = other.Host();
    if (projectile.Layer() != static_cast<int>(LayerType::Weapon))
        return;
    const float damage = projectile.RequireComponent<IDamager>().Damage();
    // Rounds down, so fractions count in favour of the damage: 5 points less 1.5 leave 3. The
    // clamp keeps overkill at 0.
    _healthPoints = engine::Clamp(engine::FloorToInt(float(_healthPoints) - damage), 0, _maxHealth);
    projectile.SetActive(false);
    RefreshFill();
    Refresh();
}

} // namespace game
