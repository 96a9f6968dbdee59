#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class CameraBrain;
}

namespace game {

class AddressableCoroutineService;
class ICoroutineRunnerService;

/// The fixed points of a mode's scene. The bootstrapper publishes them, and they are then reached through the statics.
class GameSceneReferences : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> gameRoot; ///< The parent of levels and effects.
        engine::Ref<engine::GameObject> uiRoot;   ///< The parent of every panel and popup, on a screen canvas.
        engine::Ref<engine::CameraBrain> cameraBrain;
        engine::Ref<AddressableCoroutineService> addressableCoroutineService;
        engine::Ref<engine::GameObject> loadingCanvas;
        engine::Ref<engine::GameObject> metaLoadingCanvas; ///< Holds a UILoadMetaPanel.
        engine::Template coroutineRunnerPrefab;
        engine::Template eventSystemPrefab;
    };
    explicit GameSceneReferences(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Publishes this scene's references. The first call also creates the event system and the runner, for good.
    void Init();
    /// The runner that outlives scenes.
    static ICoroutineRunnerService& CoroutineRunner() { return *_coroutineRunner; }

    static engine::GameObject& GameRoot() { return *Published().gameRoot; }
    static engine::GameObject& UiRoot() { return *Published().uiRoot; }
    static engine::CameraBrain& CameraBrain() { return *Published().cameraBrain; }
    static AddressableCoroutineService& GetAddressableCoroutineService();
    static engine::GameObject& LoadingCanvas() { return *Published().loadingCanvas; }
    static engine::GameObject& MetaLoadingCanvas() { return *Published().metaLoadingCanvas; }

private:
    static const Wiring& Published() { return _published->_wiring; }

    static inline engine::Ref<GameSceneReferences> _published;
    static inline engine::Ref<engine::GameObject> _eventSystem;
    static inline engine::Ref<ICoroutineRunnerService> _coroutineRunner;

    Wiring _wiring;
};

} // namespace game
