/*
 * Runs currency transfers as self-owning flights. A flight spawns icons at the start point,
 * scatters them, gathers them at the target and destroys each as it lands, reporting the first
 * landing and the end. Each stage's completion callback holds the shared pointer that keeps the
 * flight alive into the next, so nothing else has to store it.
 */
#include "game/ui/widgets/UIFxController.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/common/Enums.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/widgets/UIGemsDataView.h"

namespace game {

using engine::GameObject;
using engine::Owner;
using engine::Ref;
using engine::Sequence;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float SCATTER_RADIUS = 100; ///< In the container's units, so that it looks the same on every screen.

float RandomDuration()
{
    return engine::Random().Range(0.1f, 0.85f);
}

/// One transfer. Its tweens' callbacks own it, so that it ends properly even when its scene has gone.
class Flight final : public engine::Object, public std::enable_shared_from_this<Flight> {
public:
    Flight(Vector2 target, engine::Action onReachedTarget, engine::Action onComplete)
        : _target(target, 0), _onReachedTarget(std::move(onReachedTarget)), _onComplete(std::move(onComplete))
    {}

    void Scatter(const engine::Template& prefab, GameObject& container, Vector2 start, int count)
    {
        // Not tied to any scene object, so the sequence can finish after the scene has gone.
        const Sequence scatter(Owner::Forever());
        for (int i = 0; i < count; ++i) {
            GameObject& icon = prefab.Instantiate(Vector3(start, 0), {}, &container);
            const Vector3 offset(engine::Random().InsideUnitCircle() * SCATTER_RADIUS, 0);
            const Tween move = Tween::LocalMove(icon, icon.LocalPosition() + offset, RandomDuration());
            // A bare this is enough here, because the sequence's own callback below keeps the
            // flight alive. The icon is held by a reference that can turn empty if it is destroyed
            // in the meantime.
            scatter.Join(move.OnComplete(this, [this, rested = Ref(icon)] { _icons.push_back(rested); }));
        }
        // Once TransferCurrency returns, this captured pointer is what owns the flight. It
        // requires the flight to have been made by make_shared.
        scatter.OnComplete(this, [self = shared_from_this()] { self->Gather(); });
    }

private:
    /// The icons leave in the order in which they came to rest, the first one fastest.
    void Gather()
    {
        // Icons destroyed since they came to rest are dropped first, so that each remaining one
        // gets a duration and can be dereferenced.
        std::erase_if(_icons, [](const Ref<GameObject>& icon) { return !icon; });
        std::vector<float> durations(_icons.size());
        std::ranges::generate(durations, RandomDuration);
        // Draws of 0.7, 0.2 and 0.5 become 0.2, 0.5 and 0.7, so the icon that rested first takes
        // 0.2 seconds.
        std::ranges::sort(durations);

        const Sequence gather(Owner::Forever());
        // The list no longer changes from here on, so the captured indices stay valid until the
        // last landing.
        for (std::size_t i = 0; i < _icons.size(); ++i)
            gather.Join(Tween::Move(*_icons[i], _target, durations[i]).OnComplete(this, [this, i] { Land(i); }));
        gather.OnStart(this, [this] { StartVibrating(); });
        gather.OnComplete(this, [self = shared_from_this()] { self->End(); });
    }

    void Land(std::size_t index)
    {
        if (_icons[index])
            _icons[index]->Destroy();
        // Taking the action out of the member makes later landings find it empty, so it runs once
        // per flight. It runs even if the icon itself has already gone.
        if (const engine::Action onReachedTarget = std::exchange(_onReachedTarget, nullptr))
            onReachedTarget();
    }

    void End()
    {
        // The vibration loop has no end of its own while its service exists, so it is stopped
        // before the flight is released.
        _vibration.Stop();
        if (_onComplete)
            _onComplete();
    }

    void StartVibrating()
    {
        // A flight can outlast the services, so a runner that is gone just means no vibration.
        if (auto* runner = TryService<ICoroutineRunnerService>())
            _vibration = runner->StartCoroutine(Vibrate());
    }

    engine::Routine Vibrate()
    {
        while (auto* vibration = TryService<VibrationService>()) {
            vibration->Vibrate(VibrationPlaceType::UIMoney);
            co_await engine::NextFrame();
        }
    }

    Vector3 _target;
    engine::Action _onReachedTarget;
    engine::Action _onComplete;
    std::vector<Ref<GameObject>> _icons;
    engine::RoutineHandle _vibration;
};

} // namespace

void UIFxController::TransferCurrency(CurrencyType type, Vector2 startPosition, Vector2 targetPosition,
                                      engine::Action onCurrencyReachedTarget, engine::Action onComplete)
{
    // Every type other than Coins flies the gem icon.
    const engine::Template& prefab = type == CurrencyType::Coins ? _wiring.coinPrefab : _wiring.gemsPrefab;
    std::make_shared<Flight>(targetPosition, std::move(onCurrencyReachedTarget), std::move(onComplete))
        ->Scatter(prefab, *_wiring.coinsContainer, startPosition, ParticlesCount());
}

void UIFxController::TransferToCounter(CurrencyType type, const GameObject& source, engine::Action onComplete)
{
    // The cast gives both branches the common base type. The counter of the chosen currency must
    // exist at this point.
    CurrencyCounter& counter = type == CurrencyType::Coins ? static_cast<CurrencyCounter&>(*UICoinDataView::Instance())
                                                           : *UIGemsDataView::Instance();
    // The flight may outlast the counter, so the landing callback is bound to it instead of
    // relying on the bare reference.
    TransferCurrency(type, Vector2(source.Position()), Vector2(counter.MoneyParticlesTarget().Position()),
                     engine::Bind(counter, [&counter] { counter.OnCurrencyChanged_Handler(); }), std::move(onComplete));
}

} // namespace game
