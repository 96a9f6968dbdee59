/*
 * One component loads the wired mode's scene when its button is tapped; the other writes a level
 * number taken from the game config, reading it again each time it is enabled.
 */
#include "game/arena/ui/UISwitchSceneButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "game/config/GameConfig.h"
#include "game/hub/SceneMangerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/ResourcesService.h"

namespace game {

namespace {
constexpr char INDEX_PREFIX[] = "LVL ";
}

void UISwitchSceneButton::OnEnable()
{
    _subscriptions.Add(_wiring.switchSceneButton->OnClick.Subscribe(
        this, [this] { Service<SceneMangerService>().LoadScene(_wiring.gameType); }));
}

void UISwitchSceneButton::OnDisable()
{
    _subscriptions.Clear();
}

void UISwitchSceneButtonUpdater::OnEnable()
{
    StartCoroutine(WriteLevel());
}

engine::Routine UISwitchSceneButtonUpdater::WriteLevel()
{
    // The label can be enabled before ResourcesService is registered, so it waits for the service
    // to exist.
    co_await engine::Until([] { return TryService<ResourcesService>() != nullptr; });
    // The shown number is one above the index: 9 gives "LVL 10".
    const int level = Service<ResourcesService>().GetGameConfig().OpenMetaLevelIndex + 1;
    _wiring.levelIndexText->SetText(INDEX_PREFIX + std::to_string(level));
}

} // namespace game
