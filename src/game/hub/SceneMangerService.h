#pragma once

#include "engine/core/Event.h"
#include "game/common/Enums.h"
#include "game/hub/IService.h"

namespace game {

/// Switches between the two modes' scenes.
class SceneMangerService : public engine::Object, public IService {
public:
    /// Raised before the scene starts loading.
    engine::Event<GameType> OnSceneChanged;

    void LoadScene(GameType type);
    static std::string GetSceneNameByType(GameType type);
};

} // namespace game
