/*
 * Runs the creature through a chain of controllers, of which the last installed is the one that
 * gets updates. Init installs the running controller; SetFinishState or SetPillarsFinishState
 * takes over from it, and SetBossFinishState takes over from the pillars one. Earlier controllers
 * stay in the list, because each new one is given a reference to the one before. Deaths and level
 * changes reach the outside through two relays, which a handover clears and, for the pillars'
 * levels, attaches again.
 */
#include "game/run/level/CreaturePlayer.h"

#include "engine/physics/Collider.h"
#include "game/common/Enums.h"
#include "game/config/GameConfig.h"
#include "game/config/ShopItemConfig.h"
#include "game/creature/view/SnakeLevelPlaneController.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/finish_path/CreaturePlayerFinishController.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/finish_path/FinishPath.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/pillars/CreatureBossFinishController.h"
#include "game/run/pillars/CreatureFinishWithPillarsController.h"
#include "game/services/ResourcesService.h"
#include "game/services/ShopController.h"

namespace game {

namespace {

const GameConfig& Config()
{
    return Service<ResourcesService>().GetGameConfig();
}

/// Null unless the shop has an item of that id and kind.
template<class Item>
std::shared_ptr<Item> FindShopItem(const std::string& id)
{
    // An empty id, or a shop that does not exist yet, counts as no item, so the caller leaves the
    // creature's look as it is.
    if (id.empty() || !ShopController::Instance())
        return nullptr;
    return ShopController::Instance()->TryGetPurchasedItem<Item>(id);
}

} // namespace

CreaturePlayer::CreaturePlayer(Wiring wiring) : _wiring(wiring) {}

CreaturePlayer::~CreaturePlayer()
{
    // Newest first, because a later controller refers to earlier ones; a vector's own destructor
    // promises no such order.
    while (!_controllers.empty())
        _controllers.pop_back();
}

CreaturePlayer* CreaturePlayer::Of(const engine::Collider& collider)
{
    // The layer is compared first, so that a collider on another layer gives null without a
    // component lookup.
    const bool isOnSnakeLayer = collider.Host().Layer() == static_cast<int>(LayerType::Snake);
    return isOnSnakeLayer ? collider.GetComponent<CreaturePlayer>() : nullptr;
}

CreaturePlayerController* CreaturePlayer::CreatureController() const
{
    return TryGetCurrentSnakeController<CreaturePlayerController>();
}

CreaturePlayerController* CreaturePlayer::Body() const
{
    // The static_cast holds because Init installs a CreaturePlayerController first, and the front
    // entry stays until the destructor.
    return _controllers.empty() ? nullptr : static_cast<CreaturePlayerController*>(_controllers.front().get());
}

void CreaturePlayer::Init()
{
    auto controller = std::make_unique<CreaturePlayerController>(Config().CreatureConfig, Config().MovementConfig,
                                                                 Host(), *_wiring.followTransform);
    // Both relays are attached before Install, which calls the controller's Init, so events raised
    // during that Init are passed on as well.
    _deathRelay.Add(controller->OnCreatureDied.Subscribe(this, &CreaturePlayer::CreatureDiedHandler));
    _levelRelay.Add(controller->OnCreatureLevelChanged.Subscribe(this, &CreaturePlayer::CreatureLevelChangedHandler));
    Install(std::move(controller));

    _levelPlane = Host().GetComponentInChildren<SnakeLevelPlaneController>();
    // This has to follow Install: CreatureController() reads the installed pointer, which is null
    // until then.
    ApplyShopItems(*CreatureController());
}

void CreaturePlayer::ApplyShopItems(CreaturePlayerController& controller)
{
    if (const auto hat = FindShopItem<ShopHatItemConfig>(TinyPlayerData::SelectedHatName()))
        controller.MountToHead(*hat);
    if (const auto look = FindShopItem<ShopItemCreatureConfig>(TinyPlayerData::SelectedCreatureName())) {
        controller.SetMaterial(look->MaterialsConfig);
        controller.View().RefreshCounterColor(look->ID);
    }
}

void CreaturePlayer::SetFinishState(FinishPath& path, FinishCamerasController& camerasController,
                                    std::function<void(bool)> completeCallback,
                                    std::function<void(int)> finishMultiplierCallback,
                                    engine::Action onLastPlatformCallback)
{
    Service<ICoroutineRunnerService>().StopAllCoroutines();
    // Throws unless the running controller is still installed, so this finish can't start twice or
    // follow another one. Neither relay is attached again here, so deaths and levels of the finish
    // controller are not relayed.
    CreaturePlayerController& body = ReleaseRunningController();
    body.Model().RemoveNodeScaleEffects();
    if (_levelPlane)
        _levelPlane->Host().SetActive(false);

    // The body goes in by reference and stays alive in _controllers, while the finish receives a
    // FinishConfig object of its own.
    Install(std::make_unique<CreaturePlayerFinishController>(CreaturePlayerFinishController::ControllerArguments{
        .BasePlayerController = body,
        .FinishConfig = std::make_shared<FinishConfig>(Config().FinishConfig),
        .FinishPath = path,
        .CamerasController = camerasController,
        .CompleteCallback = std::move(completeCallback),
        .FinishMultiplierCallback = std::move(finishMultiplierCallback),
        .OnLastPlatformCallback = std::move(onLastPlatformCallback),
    }));
}

void CreaturePlayer::SetPillarsFinishState(std::function<void(bool)> onFinishCompleted,
                                           engine::Action onObstacleCollided)
{
    CreaturePlayerController& body = ReleaseRunningController();
    // The body outlives the handover as the owner of nodes and level, so its event handlers have
    // to be detached explicitly.
    body.UnsubscribeFromEvents();

    Install(std::make_unique<CreatureFinishWithPillarsController>(FinishWithPillarsControllerArguments{
        .Body = body,
        .Follow = _wiring.followTransform,
        .SecondFinishConfig = std::make_shared<SecondFinishConfig>(Config().SecondFinishConfig),
        .OnFinishCompletedCallback = std::move(onFinishCompleted),
        .OnObstacleCollisionCallback = std::move(onObstacleCollided),
    }));
    // Attached after Install, unlike in Init: level changes raised during the pillars controller's
    // Init are not relayed, later ones are. The death relay stays empty from here on.
    _levelRelay.Add(
        _creatureControllerBase->OnCreatureLevelChanged.Subscribe(this, &CreaturePlayer::CreatureLevelChangedHandler));
}

void CreaturePlayer::SetBossFinishState(FinishPath& path, std::function<void(bool)> onBossDefeatedCallback,
                                        FinishCamerasController& camerasController)
{
    Service<ICoroutineRunnerService>().StopAllCoroutines();
    _levelRelay.Clear();
    auto* pillarsController = TryGetCurrentSnakeController<CreatureFinishWithPillarsController>();
    // From any other state nothing is installed and OnBossPreparationComplete is not raised.
    if (!pillarsController)
        return;

    Install(std::make_unique<CreatureBossFinishController>(CreatureBossFinishController::ControllerArguments{
        .FinishPath = path,
        .FinishConfig = std::make_shared<SecondFinishConfig>(Config().SecondFinishConfig),
        .OnBossDefeatedCallback = std::move(onBossDefeatedCallback),
        .PlayerControllerBase = *pillarsController,
        .CamerasController = camerasController,
    }));
    // Raised after Install, so that a listener asking for the current controller gets the boss
    // one.
    OnBossPreparationComplete.Raise();
}

void CreaturePlayer::Install(std::unique_ptr<ICreatureController> controller)
{
    // The raw pointer survives growth of the vector, which moves the unique_ptrs and not the
    // controllers they own. It is set before Init, so code that Init calls back into already sees
    // the new controller as the current one.
    _creatureControllerBase = _controllers.emplace_back(std::move(controller)).get();
    _creatureControllerBase->Init();
}

/// Stops listening to the running controller, and takes the body's colliders away.
CreaturePlayerController& CreaturePlayer::ReleaseRunningController()
{
    // Null before Init, and again once a finish is installed, because the cast looks at the last
    // controller only.
    CreaturePlayerController* controller = CreatureController();
    if (!controller)
        throw std::logic_error("A finish has already taken the creature over");
    _deathRelay.Clear();
    _levelRelay.Clear();
    controller->Physics().RemoveAllParts();
    return *controller;
}

void CreaturePlayer::OnUpdate()
{
    // Nothing is installed between construction and Init, so the pointer may still be null.
    if (_creatureControllerBase)
        _creatureControllerBase->Update();
}

void CreaturePlayer::OnLateUpdate()
{
    if (_creatureControllerBase)
        _creatureControllerBase->LateUpdate();
}

void CreaturePlayer::OnDisable()
{
    if (!_creatureControllerBase)
        return;
    _deathRelay.Clear();
    // Disposes the installed controller only; the ones before it stay in the list until the
    // destructor.
    _creatureControllerBase->Dispose();
}

void CreaturePlayer::CreatureDiedHandler()
{
    // The component lasts until the step's end, and a second blow may land before that.
    _deathRelay.Clear();
    // Listeners are told before the component is marked for destruction, so they can still use the
    // player.
    OnPlayerDied.Raise();
    DestroyComponent();
}

void CreaturePlayer::CreatureLevelChangedHandler(int level)
{
    OnLevelChanged.Raise(level);
}

} // namespace game
