#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class GameSceneReferences;
class ServicesHubBase;

/// What starts a mode and owns its hub: it updates the services each step, and disposes them when the scene ends.
class BootstrapperBase : public engine::Component {
public:
    struct Wiring {
        engine::Ref<GameSceneReferences> gameSceneReferences;
        float startDelay = 0; ///< Seconds.
        engine::Template halvorenSDKPrefab;
    };
    ~BootstrapperBase() override;

protected:
    static constexpr int TARGET_FRAME_RATE = 60;

    explicit BootstrapperBase(Wiring wiring);

    /// Starts the delayed start if the SDK is running; otherwise creates the SDK, and waits for it.
    void StartWithSDK();
    /// Runs when an SDK that this scene created is ready. By default it starts the delayed start.
    virtual void SDKInitialized_Handler();
    /// Waits for the start delay and for the services, and then starts the game.
    virtual engine::Routine Coroutine_DelayStart() = 0;
    /// Lets the UILoadMetaPanel on `canvas` play its last stage and hide itself.
    static void ReleaseLoadingPanel(engine::GameObject& canvas);

    void OnApplicationQuit() override;

    Wiring _wiring;
    std::unique_ptr<ServicesHubBase> _servicesHub;

private:
    void OnUpdate() override;
    void OnDisable() override;

    engine::Subscriptions _sdkInitialized;
};

} // namespace game
