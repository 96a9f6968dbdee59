#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/boot/GameBootstrapper.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/run/pillars/CreatureFinishWithPillarsController.h"
#include "game/run/pillars/PillarController.h"
#include "game/ui/states/GameStates.h"
#include "playtest/Bots.h"
#include "playtest/LinePlanner.h"

namespace playtest {

namespace {

/// Clear of the menu's buttons.
constexpr float FINGER_Y = 0.42f;
constexpr float SCREEN_MARGIN = 0.03f;
/// The input is smoothed: a step's sideways move is followed by this many times as much.
constexpr float GLIDE = 0.7f / 0.3f;
/// The share of the way to its line that the bot drags in one step.
constexpr float STEERING_GAIN = 0.5f;
/// How far ahead on its line the bot aims, to make up for the glide.
constexpr float LOOK_AHEAD = 0.75f;
constexpr int STEPS_PER_PLAN = 2;
constexpr int LONGEST_WAIT_STEPS = 8 * 60;
constexpr int STALL_STEPS = 3 * 60;
constexpr double LONGEST_RUN_SECONDS = 240;

template<class State>
bool IsIn()
{
    return game::GameBootstrapper::Instance() &&
           game::GameBootstrapper::Instance()->GetGameStateMachine().IsIn<State>();
}

/// Null once the level is lost or the finish has taken over.
game::CreaturePlayerController* RunningCreature()
{
    if (!IsIn<game::GameplayState>())
        return nullptr;
    const game::CreaturePlayer* player = game::Service<game::PlayerService>().Player();
    return player ? player->CreatureController() : nullptr;
}

/// Drags so that the creature moves sideways, and takes a new grip at the screen's edges.
class Finger {
public:
    explicit Finger(Session& session) : _session(session) {}

    void Drag(float screenWidths)
    {
        const float x = engine::Clamp(_x + screenWidths, SCREEN_MARGIN, 1 - SCREEN_MARGIN);
        if (!_session.IsFingerDown()) {
            _x = 0.5f;
            _session.Press({_x, FINGER_Y});
        } else if (x == _x && std::abs(screenWidths) > 0.005f) {
            Lift();
        } else {
            _x = x;
            _session.Move({_x, FINGER_Y});
        }
    }

    void Lift()
    {
        if (_session.IsFingerDown())
            _session.Release();
    }

private:
    Session& _session;
    float _x = 0.5f;
};

void StartLevel(Session& session, Finger& finger)
{
    if (!session.StepUntil([] { return IsIn<game::MainMenuState>() || IsIn<game::GameplayState>(); }, 20))
        throw Failure("there is no running level to play");
    if (IsIn<game::GameplayState>())
        return;
    // The menu takes a moment to come in.
    for (int tries = 0; tries < 10; ++tries) {
        finger.Lift();
        session.Step();
        finger.Drag(0);
        session.Step();
        if (IsIn<game::GameplayState>())
            return;
        session.Wait(0.3);
    }
    finger.Lift();
    throw Failure("a press on the track does not start the level");
}

/// Keeps to one lane, so that no bullet is spent on a second gap, until the run has stopped or is past the last row.
void SteerThroughPillars(Session& session, Finger& finger)
{
    const game::CreaturePlayer* player = game::Service<game::PlayerService>().Player();
    if (!player || !player->TryGetCurrentSnakeController<game::CreatureFinishWithPillarsController>())
        return;
    const engine::GameObject& creature = player->Host();
    const game::CreatureMovementConfig& movement = *player->Body()->MovementConfig();
    const auto pillars = engine::Scene::FindComponents<game::PillarController>();
    const float laneX = std::ranges::min(pillars, {},
                                         [&](const game::PillarController* pillar) {
                                             return engine::Distance(pillar->Host().Position(), creature.Position());
                                         })
                            ->Host()
                            .Position()
                            .x;
    const float endZ = pillars.back()->Host().Position().z;

    for (engine::Vector3 at = creature.Position(), step = engine::Vec::Zero; at.z < endZ; at = creature.Position()) {
        finger.Drag(STEERING_GAIN * (laneX - at.x - step.x * GLIDE) / (movement.RoadWidth * movement.TorqueSpeed));
        session.Step();
        step = creature.Position() - at;
        if (step.z == 0)
            return;
    }
}

} // namespace

bool IsOnTrack()
{
    return RunningCreature() != nullptr;
}

void AutoplayRun(Session& session, bool playsToLose)
{
    Finger finger(session);
    finger.Lift();
    StartLevel(session, finger);

    LinePlanner planner(*game::Service<game::LevelsMangerService>().CurrentLevelController(), playsToLose);
    LinePlanner::Plan plan;
    std::optional<float> previousX;
    int waited = 0, stalled = 0;
    float farthestZ = 0, escapeX = 0;
    for (int step = 0; game::CreaturePlayerController* creature = RunningCreature(); ++step) {
        const engine::Vector3 at = creature->Creature().Position();
        if (step * engine::Time::STEP > LONGEST_RUN_SECONDS) {
            finger.Lift();
            throw Failure(fmt::format("the creature is stuck at x = {:.1f}, z = {:.1f}", at.x, at.z));
        }

        const game::CreatureMovementConfig& movement = *creature->MovementConfig();
        const float unitsPerScreen = movement.RoadWidth * movement.TorqueSpeed;
        const bool isSteering = !creature->Movement().MovementModifier();
        const float drift = isSteering ? at.x - previousX.value_or(at.x) : 0;
        previousX = isSteering ? std::optional(at.x) : std::nullopt;

        planner.Watch();
        if (step % STEPS_PER_PLAN == 0)
            plan = planner.MakePlan(*creature, at.x + drift);
        waited = plan.shouldWait ? waited + 1 : 0;

        // From right behind an obstacle no line is found, so the bot then tries lanes at random.
        stalled = at.z > farthestZ ? 0 : stalled + 1;
        farthestZ = std::max(farthestZ, at.z);
        if (stalled > 0 && stalled % STALL_STEPS == 0)
            escapeX = session.Random().Range(-0.4f, 0.4f) * movement.RoadWidth;
        const float targetX = stalled < STALL_STEPS ? plan.XAt(at.z + LOOK_AHEAD) : escapeX;

        if (!isSteering)
            finger.Drag(0);
        else if (plan.shouldWait && waited < LONGEST_WAIT_STEPS)
            finger.Lift();
        else
            finger.Drag(STEERING_GAIN * (targetX - at.x - drift * GLIDE) / unitsPerScreen);
        session.Step();
    }
    SteerThroughPillars(session, finger);
    finger.Lift();
    session.Step();
}

} // namespace playtest
