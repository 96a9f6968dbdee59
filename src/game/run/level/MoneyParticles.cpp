/*
 * Pays out a reward through a pool of coin objects that is filled on enabling and used again for
 * each show. Init fixes every coin's share, and Activate then launches the coins one after
 * another. Each coin runs a tween sequence for its jump, fall and turn, while a coroutine started
 * from that sequence moves it to the counter. The end of the sequence pays the share, and the last
 * coin also pays the remainder and raises OnComplete. The derived class adds the announcement of
 * coins in flight to the counter.
 */
#include "game/run/level/MoneyParticles.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/screens/UICoinDataView.h"

namespace game {

using engine::GameObject;
using engine::Tween;
using engine::Vector3;

void MoneyParticles::OnEnable()
{
    // Counts what is already there, so enabling the component again adds no second set of coins.
    while (PoolSize() < _wiring.settings.ParticlesCount) {
        GameObject& particle = _wiring.moneyPrefab.Instantiate(_wiring.settings.GenerationPoint);
        particle.SetActive(false);
        particle.SetPosition(GetStartPoint());
        _preparedMoneyObjects.emplace_back(particle);
    }
}

void MoneyParticles::Init(int reward)
{
    // Also keeps the division below from dividing by zero.
    if (_preparedMoneyObjects.empty())
        throw std::logic_error("MoneyParticles has no coins to pay with");
    _unusedCost = reward;
    // Whole coins only: a reward of 100 over 30 particles gives 3 each, and the remaining 10 come
    // with the last one. A reward smaller than the pool gives a share of 0 and is paid entirely at
    // the end.
    _objectCost = reward / PoolSize();
}

void MoneyParticles::Activate(GameObject& targetTransform)
{
    // Every show starts its count from zero and puts the coins back at fresh random points, since
    // the last show left them at the counter. Init has to come first, as it sets the shares.
    _completedCount = 0;
    for (GameObject* particle : _preparedMoneyObjects)
        particle->SetPosition(GetStartPoint());
    _targetTransform = targetTransform;
    StartCoroutine(LaunchParticles());
}

Vector3 MoneyParticles::GetStartPoint() const
{
    const engine::Vector2 spread = engine::Random().InsideUnitCircle() * _wiring.settings.GenerationSpreadCoefficient;
    return _wiring.settings.GenerationPoint->Position() + Vector3(spread.x, 0, spread.y);
}

engine::Routine MoneyParticles::LaunchParticles()
{
    for (std::size_t i = 0; i < _preparedMoneyObjects.size(); ++i) {
        _preparedMoneyObjects[i]->SetActive(true);
        StartMotion(*_preparedMoneyObjects[i]);
        co_await engine::Seconds(_wiring.settings.LaunchDelay);
    }
}

void MoneyParticles::StartMotion(GameObject& particle)
{
    const Settings& settings = _wiring.settings;
    // One random share scales both height and time, so low jumps are also short. With a share of
    // 0.5, a JumpHeight of 2 and a JumpDuration of 1, the coin rises 1 unit in half a second.
    const float heightShare = engine::Random().Range(settings.MinJumpHeightCoeff, 1.0f);
    const float jumpTime = heightShare * settings.JumpDuration;
    const float fallTime = settings.FallDuration;
    const Vector3 up = Host().Up();
    const Vector3 top = particle.Position() + up * (settings.JumpHeight * heightShare);
    const engine::Ref<GameObject> coin(particle);

    // The callback starts the flight alongside the last turn and scaling, and the sequence does
    // not wait for it. The coin is hidden and paid for `fallTime` plus one PhasesDelay after the
    // callback, so the flight's settings have to fit into that time.
    engine::Sequence(this)
        .Append(Tween::Move(particle, top, jumpTime).SetEase(settings.JumpEase))
        .Join(Tween::LocalRotate(particle, settings.JumpRotation, jumpTime))
        .AppendInterval(settings.PhasesDelay)
        .Append(Tween::Move(particle, top - up * settings.FallOffset, fallTime).SetEase(settings.FallEase))
        .Join(Tween::Rotate(particle, settings.FallRotation, fallTime))
        .AppendInterval(settings.PhasesDelay)
        .AppendCallback([this, coin] { StartCoroutine(FlyToCounter(coin)); })
        .Append(Tween::Rotate(particle, settings.ToCounterRotation, fallTime))
        .Join(Tween::Scale(particle, settings.ToCounterScale, fallTime))
        .AppendInterval(settings.PhasesDelay)
        .OnComplete(this, [this, coin] { OnParticleComplete(*coin); });
}

engine::Routine MoneyParticles::FlyToCounter(engine::Ref<GameObject> particle)
{
    const float speed = engine::Distance(GetCounterPoint(), particle->Position()) / _wiring.settings.ToCounterDuration;
    for (float t = 0; t <= 1;) {
        t += engine::Time::DeltaTime() * speed;
        // The counter's point is worked out anew each frame, so the coin keeps heading for it
        // while the camera moves.
        particle->SetPosition(engine::Lerp(particle->Position(), GetCounterPoint(), t));
        co_await engine::EndOfFrame();
    }
    // Screen pixels taken for a place in the world: out of sight, while the coin waits to be counted.
    particle->SetPosition(_targetTransform->Position());
}

/// On the line of sight to the counter, as deep in the scene as the coins start.
Vector3 MoneyParticles::GetCounterPoint() const
{
    const engine::Camera& camera = *engine::Camera::Main();
    const GameObject& eye = camera.Host();
    const Vector3 sight = camera.ScreenPointToRay(_targetTransform->Position()).direction;
    // The part of the way from the eye to the coins' start that lies along the line of sight,
    // which gives the depth of the target.
    const Vector3 offset = engine::Project(_wiring.settings.GenerationPoint->Position() - eye.Position(), sight);

    const auto* brain = eye.GetComponent<engine::CameraBrain>();
    const engine::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    // The offset is turned into the eye's local space and applied from the live virtual camera, or
    // from the eye itself when there is none.
    return (live ? live->Host() : eye).TransformPoint(eye.InverseTransformDirection(offset));
}

void MoneyParticles::OnParticleComplete(GameObject& particle)
{
    particle.SetActive(false);
    TinyPlayerData::AddCoins(_objectCost);
    _unusedCost -= _objectCost;
    // With 30 coins of 3 from a reward of 100, 90 have been paid by now and `_unusedCost` holds
    // the other 10. Listeners of OnComplete therefore find the full sum in the player's data.
    if (++_completedCount == PoolSize()) {
        TinyPlayerData::AddCoins(_unusedCost);
        OnComplete.Raise();
    }
    if (const auto counter = UICoinDataView::Instance())
        counter->ForceChangeCurrency(TinyPlayerData::Coins());
}

void CrusherMoneyParticles::Activate(GameObject& targetTransform)
{
    // The whole pool is announced at once after the delay, and each arriving coin takes one off,
    // so a full show adds up to zero.
    StartCoroutine(AnnounceCoins());
    MoneyParticles::Activate(targetTransform);
}

engine::Routine CrusherMoneyParticles::AnnounceCoins()
{
    co_await engine::Seconds(MoneyLinkDelay);
    UICoinDataView::Instance()->AddFlyCount(PoolSize());
}

void CrusherMoneyParticles::OnParticleComplete(GameObject& particle)
{
    // Taken off before the base call, which may raise OnComplete, so listeners see the last coin
    // already gone from the count.
    UICoinDataView::Instance()->AddFlyCount(-1);
    MoneyParticles::OnParticleComplete(particle);
}

} // namespace game
