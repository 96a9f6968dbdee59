/*
 * Gives the run tests a way to load a level from JSON text, steer through it and look at the
 * creature. Open comes first, since the accessors reach into the loaded level and its player. Hold
 * and RunTo leave the finger down until LetGo is called.
 */
#pragma once

#include "content/levels/Levels.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/GameTest.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/PlayerService.h"

namespace test {

/// Plays the real game on a level that the test writes, with a finger that holds the creature straight.
class RunTest : public GameTest {
protected:
    static content::LevelFile ReadLevel(const std::string& text)
    {
        const engine::Json json = engine::Json::Parse(text).value();
        return engine::Field(json, "Level.json").As<content::LevelFile>();
    }
    static content::LevelFile LevelOf(const std::string& pieces, int length = 100)
    {
        // The pieces go in as they are, separated by commas in the caller's text. An empty string
        // gives a level without pieces.
        return ReadLevel(fmt::format(R"({{"length": {}, "pieces": [{}]}})", length, pieces));
    }

    /// Up to the menu, with a creature of that level. A later call replaces the level.
    void Open(content::LevelFile file, int creatureLevel = 1)
    {
        // Must be set before loading: the template is registered once and builds whatever _file
        // holds at that moment, so this assignment is what swaps the level.
        _file = std::move(file);
        if (game::GameBootstrapper::Instance()) {
            LoadNext();
        } else {
            engine::Template::Register("Tests/Level", [this](engine::GameObject& root) { _file.Build(root); });
            _config->BaseLevels->Levels = _config->LoopLevels->Levels = {game::LevelReference("Tests/Level")};
            LaunchToMenu();
        }
        // The call takes a difference, so 25 adds 24. Levels from a stored length upgrade come on
        // top.
        Body().Level().ChangeSnakeLevel(creatureLevel - 1, {.isDelayed = false});
        // Subscribed anew after each load, because the level that raises the event has been
        // replaced.
        Level().OnPlayerWon.Subscribe(this, [this] { ++_wins; });
    }

    static void Hold()
    {
        engine::Input::Press(engine::Screen::Size() * engine::Vector2(0.5f, 0.42f));
        Step(2);
    }
    static void LetGo()
    {
        engine::Input::Release();
        Step();
    }
    static bool RunTo(float z)
    {
        Hold();
        // The player is gone after a death, so it is tested before its position is read. A death
        // ends the wait and returns false.
        return StepUntil([z] { return !Player() || Position().z >= z; }) && Player();
    }

    static engine::Ref<game::CreaturePlayer> Player() { return game::Service<game::PlayerService>().Player(); }
    static game::CreaturePlayerController& Body() { return *Player()->Body(); }
    static engine::Vector3 Position() { return Player()->Host().Position(); }
    static int CreatureLevel() { return Body().Level().CurrentSnakeLevel(); }

    template<class T>
    static std::vector<engine::Ref<T>> All()
    {
        return Level().Host().GetComponentsInChildren<T>(engine::Search::IncludeInactive);
    }
    static bool IsOver() { return Machine().IsIn<game::ResultState>(); }

    content::LevelFile _file;
    int _wins = 0;
};

} // namespace test
