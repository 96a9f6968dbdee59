#pragma once

// Fixtures for the game's tests: a hub with only what a test adds, and the whole running mode.

#include "content/Content.h"
#include "content/scenes/SceneParts.h"
#include "device/Journal.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/boot/GameBootstrapper.h"
#include "game/common/Constants.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/ResourcesService.h"
#include "game/ui/states/GameStates.h"
#include "support/EngineTest.h"

namespace test {

/// Has the real templates, a wall clock that follows the steps, and a copy of the device's journal.
class JournalTest : public EngineTest {
protected:
    using Entry = device::Journal::Entry;

    JournalTest()
    {
        using namespace std::chrono;
        engine::Clock::Set(sys_days(2030y / June / 10) + 12h);
        content::RegisterAll();
        device::Journal::OnRecorded().Subscribe(this, [this](const Entry& entry) { _journal.push_back(entry); });
    }
    // The engine is shut down after this, and the vendors are still called then.
    ~JournalTest() override { device::Journal::OnRecorded().Unsubscribe(this); }

    /// The entries so far whose call or name is `what`; of one vendor, when that is given.
    std::vector<Entry> Journaled(std::string_view what, std::string_view vendor = {}) const
    {
        std::vector<Entry> found;
        for (const Entry& entry : _journal)
            if ((entry.call == what || entry.name == what) && (vendor.empty() || entry.vendor == vendor))
                found.push_back(entry);
        return found;
    }

private:
    std::vector<Entry> _journal;
};

/// An empty scene whose hub has only the runner and the resources, which load what is asked of them.
class ServiceTest : public JournalTest {
protected:
    class Hub final : public game::ServicesHubBase {
    public:
        explicit Hub(game::ICoroutineRunnerService& runner) { Build(runner); }
        void RegisterDebug(game::IStateMachine& /*machine*/) override {}

    private:
        void RegisterServices(game::ICoroutineRunnerService& runner) override
        {
            RegisterService<game::ICoroutineRunnerService>(runner);
        }
    };

    /// Registers a service and initialises it.
    template<class T, class Key = T, class... Args>
    T& Add(Args&&... args)
    {
        T& service = _hub.Register<T, Key>(std::forward<Args>(args)...);
        service.Init();
        return service;
    }

    game::ICoroutineRunnerService& _runner = PublishScene();
    Hub _hub{_runner};
    game::ResourcesService& _resources = _hub.Register<game::ResourcesService>();

private:
    static game::ICoroutineRunnerService& PublishScene()
    {
        engine::GameObject& scene = engine::GameObject::Create("Scene");
        game::GameSceneReferences::Wiring references = content::AddSceneParts(scene);
        references.uiRoot = engine::MakeScreenCanvas(scene.CreateChild("UiRoot")).Host();
        content::AddSceneReferences(scene, references, 0).gameSceneReferences->Init();
        return game::GameSceneReferences::CoroutineRunner();
    }
};

/// The real scene "Game", for a player who has accepted the privacy terms. Prepare `_config` and the save, then launch.
class GameTest : public JournalTest {
protected:
    GameTest() { engine::Preferences::SetInt("HalvorenGDPR", 1); }

    static void Launch() { engine::Scene::Load(game::Constants::Scenes::GAME); }
    static bool ReachesMenu(double seconds = 30)
    {
        return StepUntil([] { return game::GameBootstrapper::Instance() && Machine().IsIn<game::MainMenuState>(); },
                         seconds);
    }
    static void LaunchToMenu()
    {
        Launch();
        if (!ReachesMenu())
            throw std::runtime_error("The game did not reach its menu");
        Step();
    }

    static game::GameStateMachine& Machine() { return game::GameBootstrapper::Instance()->GetGameStateMachine(); }
    static game::LevelsMangerService& Levels() { return game::Service<game::LevelsMangerService>(); }
    static game::LevelController& Level() { return *Levels().CurrentLevelController(); }

    /// Starts the level, and lets the loads ahead arrive.
    static void Play()
    {
        Machine().EnterState<game::GameplayState>();
        Step(5);
    }
    static void Win() { Level().OnPlayerWon.Raise(); }
    static void Lose() { Level().OnPlayerDied.Raise(); }
    static void LoadNext()
    {
        Machine().EnterState<game::LoadGameState>();
        Step();
    }

    /// The asset that each scene copies.
    std::shared_ptr<game::GameConfig> _config =
        engine::Assets::Load<game::GameConfig>(game::Constants::Paths::Configs::GAME_CONFIG);
};

} // namespace test
