/*
 * Announces the requested mode to listeners, then starts loading its scene asynchronously under
 * the name mapped to that mode. A value outside the two mapped modes throws std::out_of_range.
 */
#include "game/hub/SceneMangerService.h"

#include "engine/scene/Scene.h"
#include "game/common/Constants.h"

namespace game {

void SceneMangerService::LoadScene(GameType type)
{
    OnSceneChanged.Raise(type);
    engine::Scene::LoadAsync(GetSceneNameByType(type));
}

std::string SceneMangerService::GetSceneNameByType(GameType type)
{
    switch (type) {
    case GameType::Marovane: return Constants::Scenes::GAME;
    case GameType::Tessivol: return Constants::Scenes::CRUSHER;
    }
    throw std::out_of_range("type");
}

} // namespace game
