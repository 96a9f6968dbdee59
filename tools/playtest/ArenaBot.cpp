/*
 * Plays the arena by finger, until the level is cleared or on an errand to one place. Each entry
 * point hands ArenaBot::Pursue a target and an end condition, which are asked again as its loop
 * goes round, so a moving enemy is followed. A pass sits out an interruption, steers or lifts the
 * finger, and then steps the session. Steering follows the navigation mesh, with a random heading
 * when the creature stops getting on. Failure is thrown when no arena is loaded, the creature has
 * died or the passes run out.
 */
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/points/CrusherNextLevelPoint.h"
#include "game/arena/points/CrusherRewardChest.h"
#include "game/arena/points/CrusherSellBonesPoint.h"
#include "game/arena/points/CrusherUpgradesPoint.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/IInputService.h"
#include "game/services/screens/ScreenService.h"
#include "playtest/Bots.h"

namespace playtest {

using engine::Vector2;
using engine::Vector3;
using game::CrusherLevelController;

namespace {

/// Clear of every button, in fractions of the screen.
constexpr Vector2 STICK{0.5f, 0.42f};
constexpr float STICK_REACH = 0.1f; // Of the screen's width.
// Decides three things: whether a walk is over, whether a corner of the path is behind, and
// whether the creature has moved enough to count as progress.
constexpr float ARRIVED = 0.4f;
constexpr int STALL_STEPS = 90;
constexpr double ERRAND_SECONDS = 120;
constexpr double ARENA_SECONDS = 1800;

CrusherLevelController& Level()
{
    if (CrusherLevelController* level = CrusherLevelController::Current())
        return *level;
    throw Failure("no arena is loaded");
}

Vector3 PlayerPosition()
{
    const game::CrusherCreaturePlayer* player = game::Service<game::CrusherPlayerService>().Player();
    if (!player)
        throw Failure("the arena's creature has died");
    const Vector3 position = player->Host().Position();
    return {position.x, 0, position.z};
}

bool IsUp(game::UIPopupType type)
{
    return game::Service<game::ScreenService>().GetPopup(type)->IsVisible();
}

class ArenaBot {
public:
    explicit ArenaBot(Session& session) : _session(session) {}

    /// Steers toward `target` until `isDone`, and lifts the finger. With no target it waits.
    void Pursue(const std::function<std::optional<Vector3>()>& target, const std::function<bool()>& isDone,
                double seconds = ERRAND_SECONDS)
    {
        Level();
        // The limit counts passes, and Resume may step the session many times within one. `isDone`
        // is asked before the count is looked at, so an end reached on the last step still
        // succeeds.
        for (auto steps = static_cast<int>(seconds / engine::Time::STEP); !isDone(); --steps) {
            if (steps == 0)
                throw Failure(fmt::format("the arena bot did not get there within {} s", seconds));
            if (IsInterrupted())
                Resume();
            else if (const std::optional<Vector3> point = target())
                SteerTo(*point);
            else
                Lift();
            _session.Step();
        }
        Lift();
    }

    void WalkTo(Vector3 point)
    {
        Pursue([=] { return point; }, [=] { return engine::Distance(PlayerPosition(), point) < ARRIVED; });
    }

    static std::optional<Vector3> Prey()
    {
        const game::StickmanEnemy* nearest = Level().NearestEnemy(PlayerPosition());
        return nearest ? std::optional(nearest->Host().Position()) : std::nullopt;
    }

    static bool IsCleared() { return Level().NextLevelPoint()->IsShown(); }

private:
    static bool IsInterrupted()
    {
        return !game::Service<game::IInputService>().IsActive() || IsUp(game::UIPopupType::DOUBLE_CURRENCY) ||
               IsUp(game::UIPopupType::SETTINGS);
    }

    /// Sits out an ad or a popup. The tutorial's last step insists on a visit to the running mode.
    void Resume()
    {
        Lift();
        // The trip is made only when the input is off on the gameplay panel and the tutorial is
        // not yet marked as shown. Lift comes first because it may step the session and so change
        // these answers.
        if (game::TinyPlayerData::IsBackToCoreTutorialShowed() ||
            game::Service<game::ScreenService>().CurrentPanelType() != game::UIPanelType::GAMEPLAY_PANEL ||
            game::Service<game::IInputService>().IsActive()) {
            Settle(_session);
            return;
        }
        Travel("Run", game::Constants::Scenes::GAME);
        Travel("Arena", game::Constants::Scenes::CRUSHER);
    }

    void Travel(std::string_view button, std::string_view scene)
    {
        if (!_session.StepUntil([&] { return _session.TryTap(button); }, 5))
            throw Failure(fmt::format("the arena bot cannot tap {}", button));
        _session.StepUntil([&] { return engine::Scene::Name() == scene; }, 5);
        Settle(_session);
    }

    void SteerTo(Vector3 target)
    {
        // Without a grip that the input counts as moving, this pass only presses anew at the
        // stick's centre. Dragging waits for a later pass.
        if (!_session.IsFingerDown() || !game::Service<game::IInputService>().IsMoving()) {
            Lift();
            _session.Press(STICK);
            return;
        }
        const Vector3 from = PlayerPosition();
        const std::vector<Vector3> path = engine::NavMesh::FindPath(from, target);
        // Skips points of the path that the creature is already at. If none remains, or the path
        // is empty, it heads straight for the target.
        const auto corner = std::ranges::find_if(path, [&](Vector3 point) {
            return engine::Distance(Vector2(point.x, point.z), Vector2(from.x, from.z)) > ARRIVED;
        });
        const Vector3 way = Detour(from).value_or((corner == path.end() ? target : *corner) - from);
        const Vector2 screen = engine::Screen::Size();
        // The drag is equally long in pixels in every direction. On a screen of 1000 by 2000 it is
        // 0.1 * 1000 = 100 pixels, which is 0.1 of the width but 0.05 of the height.
        _session.Move(STICK + engine::Normalize(Vector2(way.x, way.z)) * STICK_REACH * screen.x / screen);
    }

    /// A corner cut too closely holds the creature. The bot then heads off at random for a moment.
    std::optional<Vector3> Detour(Vector3 position)
    {
        // Progress is measured from the last mark, so trembling on the spot still counts as a
        // stall. The 90th stalled call draws a heading, which is held for 45 calls, that one
        // included. Moving on clears the stall count but does not cut the detour short.
        if (engine::Distance(position, _lastProgress) > ARRIVED) {
            _lastProgress = position;
            _stalledSteps = 0;
        } else if (++_stalledSteps % STALL_STEPS == 0) {
            _detour = {_session.Random().Range(-1.0f, 1.0f), 0, _session.Random().Range(-1.0f, 1.0f)};
            _detourSteps = STALL_STEPS / 2;
        }
        if (_detourSteps == 0)
            return std::nullopt;
        --_detourSteps;
        return _detour;
    }

    // The step after the release keeps it apart from the next press.
    void Lift()
    {
        if (_session.IsFingerDown()) {
            _session.Release();
            _session.Step();
        }
    }

    Session& _session;
    Vector3 _lastProgress;
    int _stalledSteps = 0;
    Vector3 _detour;
    int _detourSteps = 0;
};

// Takes the first closed chest among the children, which need not be the nearest.
std::optional<Vector3> ClosedChest()
{
    for (const game::CrusherRewardChest* chest : Level().Host().GetComponentsInChildren<game::CrusherRewardChest>())
        if (!chest->IsOpened())
            return chest->Host().Position();
    return std::nullopt;
}

} // namespace

void AutoplayArena(Session& session)
{
    bool isSelling = false;
    const auto target = [&]() -> std::optional<Vector3> {
        // Selling starts at overweight and goes on until no bones are left. Without the remembered
        // flag the bot would turn back to hunting as soon as it was just under the limit.
        isSelling = game::CrusherUpgradesConfig::IsOverweight() || (isSelling && game::TinyPlayerData::GetBones() > 0);
        if (!isSelling)
            return ArenaBot::Prey();
        const Vector3 sellPoint = Level().SellBonesPoint()->Host().Position();
        return engine::Distance(PlayerPosition(), sellPoint) > ARRIVED ? std::optional(sellPoint) : std::nullopt;
    };
    ArenaBot(session).Pursue(target, ArenaBot::IsCleared, ARENA_SECONDS);
}

// The chest errand ends with the popup still up, because Pursue asks `isDone` before it looks for
// interruptions. With no closed chest there is no target, so the bot stands still until the popup
// shows or the 120 s of passes run out.
void WalkArena(Session& session, std::string_view place)
{
    ArenaBot bot(session);
    if (place == "prey")
        bot.Pursue(ArenaBot::Prey, [] { return game::CrusherUpgradesConfig::IsOverweight() || ArenaBot::IsCleared(); });
    else if (place == "chest")
        bot.Pursue(ClosedChest, [] { return IsUp(game::UIPopupType::DOUBLE_CURRENCY); });
    else if (place == "sell")
        bot.WalkTo(Level().SellBonesPoint()->Host().Position());
    else if (place == "upgrades")
        bot.WalkTo(Level().UpgradesPoint()->Host().Position());
    else if (place == "next")
        bot.WalkTo(Level().NextLevelPoint()->Host().Position());
    else
        throw Failure("the places are prey, chest, sell, upgrades and next");
}

void WalkArena(Session& session, Vector2 point)
{
    ArenaBot(session).WalkTo({point.x, 0, point.y});
}

} // namespace playtest
