/*
 * Plays the real arena scene on a small arena written in the test itself, so that tests can state
 * exact counts and rewards. The constructor puts that arena in the place of the first level's
 * asset, and a test may still change it until it opens the scene. Opening leads to the menu and a
 * touch starts play; the helpers then steer, move or feed the creature, stepping the engine so
 * that the game reacts.
 */
#pragma once

#include "content/arena/ArenaFile.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "game/GameTest.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/arena/level/CrusherEnemySpawnZone.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/points/CrusherNextLevelPoint.h"
#include "game/arena/states/CrusherStates.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/boot/CrusherGameBootstrapper.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/screens/ScreenService.h"

namespace test {

/// The real scene "Tessivol" with a small first arena. Containers: a hut with 4 places (0), a house with 2 (1) and the
/// hut's moving zone with 4 (2).
class ArenaTest : public GameTest {
protected:
    static constexpr engine::Vector3 HOME{0, 0, -4.5f};

    ArenaTest()
    {
        // Four stickmen start here (2 + 1 + 1) and the budgets add 7 + 1, so the mission counts
        // 12; the rewards come to 70 + 200 = 270. Tests rely on these sums.
        const engine::Json json = *engine::Json::Parse(R"({
            "terrain": {"islands": [{"at": [0, 23], "size": [40, 40]}]},
            "buildings": [
                {"at": [-10, 30], "start": 2, "budget": 7, "delay": 10, "reward": 70, "zone": "Yard",
                 "grid": {"at": [0, -6], "size": [3, 3]}},
                {"at": [10, 30], "type": "Medium", "start": 1, "budget": 1, "delay": 25, "reward": 200,
                 "arc": {"count": 2}}],
            "zones": [{"name": "Yard", "at": [-10, 12], "start": 1, "grid": {"size": [3, 3]}}]})");
        *_arena = engine::Field(json, "test").As<content::ArenaFile>();
        engine::Assets::Put("Arenas/Base/01", _arena);
    }

    /// Opens the scene anew, and waits for its menu to be uncovered.
    static void Open()
    {
        engine::Scene::Load(game::Constants::Scenes::CRUSHER);
        // An exception ends the whole test, whereas a fatal assertion would only leave this helper
        // and let the test go on without a menu.
        if (!StepUntil([] { return IsIn<game::CrusherMainMenuState>(); }))
            throw std::runtime_error("The arena did not reach its menu");
    }
    static void OpenAndPlay()
    {
        Open();
        // The touch waits until the loading canvas is gone; it does not move, so it starts play
        // without steering.
        StepUntil([] { return !game::GameSceneReferences::LoadingCanvas().IsActiveSelf(); });
        Drag({});
        Lift();
    }
    template<class State>
    static bool IsIn()
    {
        return game::CrusherGameBootstrapper::Instance()->GameStateMachine().IsIn<State>();
    }

    // These look their object up on every call because Open replaces the scene, so a reference
    // kept across it would belong to the scene that was left.
    static game::CrusherLevelController& Arena() { return *game::CrusherLevelController::Current(); }
    static game::CrusherLevelStatus& Status() { return *game::CrusherLevelStatus::Instance(); }
    static game::CrusherEnemySpawnBuilding& Building(int index) { return *Arena().SpawnBuildings().at(index); }
    static game::CrusherCreaturePlayer& Player() { return *game::Service<game::CrusherPlayerService>().Player(); }
    static game::ScreenService& Screens() { return game::Service<game::ScreenService>(); }
    static bool IsUp(game::UIPopupType type) { return Screens().GetPopup(type)->IsVisible(); }

    /// Puts a finger down and drags it by that many pixels.
    static void Drag(engine::Vector2 pixels)
    {
        // The finger stays down, and keeps steering, until Lift. The press and the move each get a
        // step of their own.
        constexpr engine::Vector2 START{270, 400};
        engine::Input::Press(START);
        Step();
        engine::Input::Move(START + pixels);
        Step();
    }
    static void Lift()
    {
        engine::Input::Release();
        Step(2);
    }
    static void Tap(std::string_view button)
    {
        ASSERT_TRUE(StepUntil([&] { return engine::CanvasProbe::Tap(button); }, 5)) << button;
        Step(3);
    }
    static void Teleport(engine::Vector3 to)
    {
        Player().Host().SetPosition({to.x, Player().Host().Position().y, to.z});
        Step();
    }
    static void SetBones(int bones)
    {
        game::TinyPlayerData::SetCurrency(game::CurrencyType::Bones, bones, game::CurrencyNotice::Announced);
    }
    static void Eat(const game::StickmanEnemy& enemy)
    {
        // A full creature eats nothing, so the load is emptied first; the step inside Teleport is
        // the meal.
        SetBones(0);
        Teleport(enemy.Host().Position());
        ASSERT_FALSE(enemy.Host().IsActiveSelf());
        Teleport(HOME);
    }
    /// Of an arena whose buildings have no budget left.
    static void EatEveryone()
    {
        // Counting down from the number alive bounds the loop, so a meal that fails cannot make it
        // endless.
        for (int left = Status().SumAliveCount; left > 0 && !Arena().Enemies().empty(); --left)
            Eat(*Arena().Enemies().front());
    }
    // Call it before the scene is opened; the four starters are then all there is to eat.
    void RemoveBudgets()
    {
        for (content::ArenaFile::Building& building : _arena->buildings)
            building.budget = 0;
    }

    std::shared_ptr<content::ArenaFile> _arena = std::make_shared<content::ArenaFile>();
};

} // namespace test
