/*
 * Holds the start back until the SDK is ready, then runs the derived class's delayed start. The
 * derived class creates the hub; this one updates it and disposes it.
 */
#include "game/boot/BootstrapperBase.h"

#include "game/arena/ui/UILoadMetaPanel.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "sdk/core/Halvoren.h"

namespace game {

using sdk::Halvoren;

BootstrapperBase::BootstrapperBase(Wiring wiring) : _wiring(std::move(wiring)) {}

// Defined here because destroying the hub's unique_ptr needs the full ServicesHubBase, which the
// header only declares.
BootstrapperBase::~BootstrapperBase() = default;

void BootstrapperBase::StartWithSDK()
{
    if (Halvoren::IsInitialized()) {
        StartCoroutine(Coroutine_DelayStart());
        return;
    }
    _wiring.halvorenSDKPrefab.Instantiate();
    _sdkInitialized.Add(Halvoren::OnInitialized.Subscribe(this, [this] {
        // Dropping the subscription first keeps a repeated event from starting the game twice.
        _sdkInitialized.Clear();
        SDKInitialized_Handler();
    }));
}

void BootstrapperBase::SDKInitialized_Handler()
{
    StartCoroutine(Coroutine_DelayStart());
}

void BootstrapperBase::ReleaseLoadingPanel(engine::GameObject& canvas)
{
    engine::Ref(canvas.GetComponentInChildren<UILoadMetaPanel>(engine::Search::IncludeInactive))
        ->SetCanExecuteLastStage(true);
}

void BootstrapperBase::OnUpdate()
{
    if (_servicesHub)
        _servicesHub->Update();
}

void BootstrapperBase::OnApplicationQuit()
{
    TinyPlayerData::SetSessionId(std::nullopt);
}

void BootstrapperBase::OnDisable()
{
    // A delayed start may still be waiting on the hub's services, so it is stopped before they are
    // disposed.
    StopAllCoroutines();
    if (_servicesHub)
        _servicesHub->Dispose();
}

} // namespace game
