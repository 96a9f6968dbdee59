/*
 * Turns the road ahead into a grid of rows and lanes and searches it for the line to steer along.
 * Watch has to run once a step, because the speeds of enemies and the motion of gates and
 * obstacles rest on what it saw. MakePlan first fixes the grid's place and size, then has the Mark
 * methods note in the cells what would happen there, and lets Search find a way through them. The
 * ground is marked first, since obstacles are tested at the height it leaves in a cell. Cells are
 * rebuilt for each plan, while ground heights are kept from one plan to the next.
 */
#include "playtest/LinePlanner.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/run/enemies/SnakeEnemy.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/LevelController.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/track/Food.h"
#include "game/run/track/HatPromoObject.h"
#include "game/run/track/PathElement.h"
#include "game/run/track/RotationElement.h"
#include "game/run/track/TriggersSequence.h"

namespace playtest {

using engine::Vector3;
using game::TriggerType;

namespace {

// In world units: 70 rows of 0.6 look 42 ahead, and 25 lanes of 0.25 reach 3 to either side of the
// middle.
constexpr float ROW_LENGTH = 0.6f;
constexpr float LANE_WIDTH = 0.25f;
constexpr int ROWS = 70;
/// An easy thumb's pace, 0.4 of the screen in a second: what the bot can steer, a player can.
constexpr int MOST_LANES_IN_A_ROW = 1;
/// A higher step is the side of a ramp.
constexpr float HIGHEST_STEP = 0.4f;

// How near the head has to be to what the bot wants, and how far it keeps from the rest: the finger is not exact.
constexpr float FOOD_REACH = 0.65f;
constexpr float BITE_REACH = 0.3f;
constexpr float WANTED_MARGIN = 0.15f;
constexpr float SAFETY_MARGIN = 0.9f;
/// The body sways this far from the head's line.
constexpr float SWAY_MARGIN = 1.6f;
constexpr int HOLE_MARGIN_LANES = 2;
/// From the head's centre to its sensors.
constexpr float SENSOR_LEAD = 0.8f;
// The head may come to a place this many steps off the forecast, so moving things are tested over
// a span of time.
constexpr int TIMING_MARGIN_STEPS = 8;
/// After the head has passed a blade, the body is in danger until the blade is off screen.
constexpr int EXPOSED_STEPS = 55;
// Only what lies within these rows, a little over 5 units, is a reason to wait.
constexpr int WAITING_ROWS = 9;

// In levels.
constexpr float STEERING_COST = 0.004f;
constexpr float HAT_WORTH = 4; ///< A player goes a little out of the way for a hat.
constexpr float PUSH_COST = 4;
constexpr float CUT_COST = 20;
/// The odds of a cut within the sway's margin.
constexpr float GRAZE_RISK = 0.1f;
constexpr float LOSS_COST = 10000;

// A creature above level 1 keeps at least 1 through a subtraction or division, but one at level 1
// can drop to 0, which Enter counts as a loss. Subtract 5 turns 3 into 1 and 1 into 0; Divide 2
// turns 7 into 3, 2 into 1 and 1 into 0.
int AfterGate(int level, const game::ScaleTrigger& gate)
{
    const int amount = gate.LevelToAdd();
    const int least = level > 1 ? 1 : 0;
    switch (gate.Type()) {
    case TriggerType::Add: return level + amount;
    case TriggerType::Multiply: return level * amount;
    case TriggerType::Subtract: return std::max(level - amount, least);
    case TriggerType::Divide: return std::max(level / amount, 1) * least;
    default: return level;
    }
}

} // namespace

float LinePlanner::Plan::XAt(float z) const
{
    // The points run in order of z, so the first one at or past z and the one before it enclose
    // the place. Before the first point or after the last, that end's x is held. The line must not
    // be empty.
    const auto next = std::ranges::find_if(line, [z](engine::Vector2 point) { return point.y >= z; });
    if (next == line.begin() || next == line.end())
        return next == line.end() ? line.back().x : next->x;
    return engine::Lerp(next[-1].x, next->x, engine::InverseLerp(next[-1].y, next->y, z));
}

// Takes stock of the level once: the lists are filled only here, and afterwards entries are at
// most dropped or passed over.
LinePlanner::LinePlanner(const game::LevelController& level, bool playsToLose)
    : _playsToLose(playsToLose), _finishZ(level.FinishTrigger().Position().z),
      _foods(level.Host().GetComponentsInChildren<game::Food>()),
      _hats(level.Host().GetComponentsInChildren<game::HatPromoObject>()),
      _dashes(level.Host().GetComponentsInChildren<game::PathElement>()),
      _pipes(level.Host().GetComponentsInChildren<game::RotationElement>())
{
    for (game::TriggersSequence* gate : level.Host().GetComponentsInChildren<game::TriggersSequence>())
        _gates.push_back({gate, WatchedObstacle(gate->Host().RequireComponent<engine::Collider>())});
    // The enemy's present z is stored so that the first Watch has something to measure its speed
    // from.
    for (game::SnakeEnemy* enemy : level.Host().GetComponentsInChildren<game::SnakeEnemy>())
        _enemies.push_back({enemy, enemy->Host().Position().z});
    for (engine::Collider* collider : level.Host().GetComponentsInChildren<engine::Collider>())
        if ((collider->GetComponent<game::Obstacle>() || collider->GetComponent<game::Damager>()) &&
            collider->Host().Position().z < _finishZ)
            _obstacles.emplace_back(*collider);
}

void LinePlanner::Watch()
{
    for (WatchedObstacle& obstacle : _obstacles)
        obstacle.Watch();
    for (WatchedGate& watched : _gates)
        watched.motion.Watch();
    // A bitten enemy is as good as gone.
    std::erase_if(_enemies, [](const WatchedEnemy& watched) {
        // The reference is tested before the enemy behind it is asked, and the erasing is done
        // before the loop below reads positions.
        return !watched.enemy || watched.enemy->Controller().Movement().MovementModifier();
    });
    for (WatchedEnemy& watched : _enemies) {
        const float z = watched.enemy->Host().Position().z;
        // The exchange stores the new z and hands back the one of the last step, so two calls in
        // one step would give a speed of 0.
        watched.speed = (z - std::exchange(watched.z, z)) / engine::Time::STEP;
    }
}

// Sets the fields that the row and step conversions read before anything is marked: RowOf and ZOf
// need `_firstRow`, StepsTo also `_z` and `_speed`.
LinePlanner::Plan LinePlanner::MakePlan(game::CreaturePlayerController& creature, float x)
{
    _z = creature.Creature().Position().z;
    // Rows are counted from z 0, not from the creature, so they fall on the same places in every
    // plan and `_ground` can be used again. At z 10 the first row is 16, which lies at 9.6.
    _firstRow = engine::FloorToInt(_z / ROW_LENGTH);
    _speed = creature.MovementConfig()->ForwardSpeed;
    _gravity = creature.MovementConfig()->Gravity;
    // At least two rows, so that Search has a step to take even at the finish. With the first row
    // at 16 and the finish at z 30, there are 35.
    _cells.assign(engine::Clamp(RowOf(_finishZ) + 1, 2, ROWS), {});

    MarkGround();
    MarkPickups();
    for (const WatchedGate& gate : _gates)
        MarkGate(gate);
    for (const WatchedEnemy& enemy : _enemies)
        MarkEnemy(enemy);
    for (const WatchedObstacle& obstacle : _obstacles)
        MarkObstacle(obstacle);
    // Carriers come last because they clear the push marks in the middle of their trigger.
    for (const game::PathElement* dash : _dashes)
        MarkCarrier(dash->Host(), dash->Points().back()->Position());
    for (const game::RotationElement* pipe : _pipes)
        MarkCarrier(pipe->Host(), pipe->ExitPoint().Position());
    Plan plan = Search(LaneOf(x), creature.Level().CurrentSnakeLevel());
    // Waiting is called off when playing to lose, and under a blade, where standing still is the
    // greater danger.
    plan.shouldWait = (plan.shouldWait || IsBeforeTheUnknown()) && !_playsToLose && !IsUnderBlade();
    return plan;
}

// True while an obstacle that can't be foretold yet begins more than 1.6 ahead but before row 9.
// One that is nearer no longer holds the creature back, as there is no room left to stop and
// watch.
bool LinePlanner::IsBeforeTheUnknown() const
{
    return std::ranges::any_of(_obstacles, [&](const WatchedObstacle& obstacle) {
        const float nearZ = obstacle.Range().min.z;
        return !obstacle.IsPredictable() && nearZ > _z + 2 * SENSOR_LEAD && nearZ < ZOf(WAITING_ROWS);
    });
}

/// No place to stand still.
bool LinePlanner::IsUnderBlade() const
{
    // The body trails behind the head, so the danger goes on past the blade for as far as the
    // creature gets in 55 steps.
    const float exposedLength = _speed * EXPOSED_STEPS * engine::Time::STEP;
    return std::ranges::any_of(_obstacles, [&](const WatchedObstacle& obstacle) {
        return obstacle.Cuts() && obstacle.Moves() && _z > obstacle.Range().min.z - 2 * SENSOR_LEAD &&
               _z < obstacle.Range().max.z + exposedLength;
    });
}

// Lane 12 is the middle, at x 0; lanes 0 and 24 lie at -3 and 3.
float LinePlanner::XOf(int lane)
{
    return (float(lane) - (LANES - 1) / 2.0f) * LANE_WIDTH;
}

// The nearest lane, with an x off the road moved to the edge: 0.6 gives lane 14, and 5 gives lane
// 24.
int LinePlanner::LaneOf(float x)
{
    return engine::Clamp(engine::RoundToInt(x / LANE_WIDTH) + LANES / 2, 0, LANES - 1);
}

float LinePlanner::ZOf(int row) const
{
    return float(_firstRow + row) * ROW_LENGTH;
}

// The nearest row, which may be negative or past the grid, so a caller has to clamp it or go
// through ForLanes. The creature's own z can come out as row 1, because `_firstRow` is rounded
// down.
int LinePlanner::RowOf(float z) const
{
    return engine::RoundToInt(z / ROW_LENGTH) - _firstRow;
}

// Counts on full forward speed without a stop. Row 0 lies at or behind the creature, so its result
// can be negative.
int LinePlanner::StepsTo(int row) const
{
    return engine::RoundToInt((ZOf(row) - _z) / _speed / engine::Time::STEP);
}

// Rows off the grid are passed over, so callers need not clip. The reach is measured to the lanes'
// centres: one of less than half a lane may mark nothing, and a negative one never does.
void LinePlanner::ForLanes(int row, float x, float reach, const std::function<void(Cell&)>& mark)
{
    if (row < 0 || row >= std::ssize(_cells))
        return;
    for (int lane = 0; lane < LANES; ++lane)
        if (std::abs(XOf(lane) - x) <= reach)
            mark(_cells[row][lane]);
}

const std::array<std::optional<float>, LinePlanner::LANES>& LinePlanner::GroundOf(int row)
{
    // The key is the row from the level's start, so each row is cast once and then looked up,
    // holes included. This takes the ground as fixed. References handed out earlier stay valid, as
    // a map doesn't move its entries when it grows.
    const auto [entry, isNew] = _ground.try_emplace(_firstRow + row);
    for (int lane = 0; isNew && lane < LANES; ++lane)
        if (const auto hit = engine::Physics::Raycast({XOf(lane), 10, ZOf(row)}, engine::Vec::Down, 20,
                                                      engine::LayerMask::Of(game::LayerType::Ground)))
            entry->second[lane] = hit->point.y;
    return entry->second;
}

void LinePlanner::MarkGround()
{
    constexpr int LONGEST_LEAP_ROWS = 10;
    // Behind a ramp the creature is still in the air; anywhere else this is 0.
    const auto leapHeight = [&](int row, int lane) {
        // Each of the ten rows behind is tried as the place of a level take-off, and the highest
        // flight counts. From height 2 at five rows back, with speed 6 and gravity 10, the fall
        // has lasted 0.4 s, which leaves 1.2.
        float highest = 0;
        for (int back = 1; back <= LONGEST_LEAP_ROWS; ++back) {
            const float seconds = float(back - 1) * ROW_LENGTH / _speed;
            highest = std::max(highest, GroundOf(row - back)[lane].value_or(0) - _gravity * seconds * seconds / 2);
        }
        return highest;
    };

    // With the half lane added below, a margin of 2 marks the hole's lane and two on either side,
    // and 0 marks just the hole's own.
    const int margin = _playsToLose ? 0 : HOLE_MARGIN_LANES;
    for (int row = 0; row < std::ssize(_cells); ++row) {
        for (int lane = 0; lane < LANES; ++lane) {
            const std::optional<float> height = GroundOf(row)[lane];
            const float leap = leapHeight(row, lane);
            _cells[row][lane].height = std::max(height.value_or(0), leap);
            // A creature that is still in the air here passes over the hole.
            if (height || leap > 0.1f)
                continue;
            // A short hole may be got over by luck: only its far part is a sure loss.
            if (_playsToLose && (GroundOf(row - 4)[lane] || GroundOf(row)[std::min(lane + 3, LANES - 1)] ||
                                 GroundOf(row)[std::max(lane - 3, 0)]))
                continue;
            ForLanes(row, XOf(lane), (float(margin) + 0.5f) * LANE_WIDTH, [](Cell& cell) { cell.falls = true; });
        }
    }
}

// A pickup is marked in a single row, and a line enters a row at most once, so nothing is counted
// twice.
void LinePlanner::MarkPickups()
{
    for (const game::Food* food : _foods) {
        if (!food || !food->GetComponent<engine::Collider>()->IsEnabled())
            continue;
        const Vector3 at = food->Host().Position();
        // Playing to lose, food is given a wider berth: 1.3 instead of 0.65. Foods whose reaches
        // overlap add up in a cell.
        ForLanes(RowOf(at.z), at.x, _playsToLose ? 2 * FOOD_REACH : FOOD_REACH,
                 [&](Cell& cell) { cell.food += food->LevelToAdd(); });
    }

    for (const game::HatPromoObject* hat : _hats)
        if (hat)
            ForLanes(RowOf(hat->Host().Position().z), hat->Host().Position().x, FOOD_REACH,
                     [](Cell& cell) { cell.hasHat = true; });
}

void LinePlanner::MarkGate(const WatchedGate& watched)
{
    const auto& trigger = watched.gate->Host().RequireComponent<engine::Collider>();
    const engine::Bounds box = trigger.WorldBounds();
    // Marks start at row 1, because Search begins in row 0 and never enters a cell there.
    const int row = std::max(RowOf(box.min.z - SENSOR_LEAD), 1);
    if (!trigger.IsEnabled())
        return;

    // An unwanted gate that slides could also catch the head from the side.
    const bool isWanted = watched.gate->IsNegateEffect() == _playsToLose;
    if (!isWanted && watched.motion.Moves())
        for (int beside = row; beside <= RowOf(box.max.z + SENSOR_LEAD); ++beside)
            ForLanes(beside, watched.motion.PositionIn(StepsTo(beside)).x, box.Extents().x + SAFETY_MARGIN,
                     [](Cell& cell) { cell.pushes = true; });
    // The front is behind the head, so the gate can't be met head-on any more. The marks for its
    // sides are made before this, as those can still touch.
    if (box.min.z <= _z)
        return;

    // A gate that slides is met somewhere between these two places.
    const float early = watched.motion.PositionIn(StepsTo(row)).x;
    const float late = watched.motion.PositionIn(StepsTo(row) + TIMING_MARGIN_STEPS).x;
    const float play = std::abs(late - early) / 2;
    // A wanted gate is narrowed, so that the head goes well inside it, and an unwanted one is
    // widened. For a half-width of 1 and places 0.4 apart, the reach is 0.65 or 2.1.
    const float reach = box.Extents().x + (isWanted ? -WANTED_MARGIN - play : SAFETY_MARGIN + play);
    const auto& arithmetic = watched.gate->Host().RequireComponent<game::ScaleTrigger>();
    // At least a lane's width, or a narrow gate could fall between two lanes and go unmarked.
    ForLanes(row, (early + late) / 2, std::max(reach, LANE_WIDTH),
             [&](Cell& cell) { cell.gates[cell.gates[0] ? 1 : 0] = &arithmetic; });
}

// The nodes run from the head at the front to the tail at the back. Each row is compared with
// where the enemy will be, at its measured speed, when the creature gets there.
void LinePlanner::MarkEnemy(const WatchedEnemy& watched)
{
    game::CreatureEnemyController& enemy = watched.enemy->Controller();
    const game::NodeList& nodes = enemy.Model().Nodes();
    const int level = enemy.Level().CurrentSnakeLevel();
    // A tail that the creature has already passed can't be bitten.
    bool isAtTail = nodes.back().Position.z > _z;
    for (int row = 1; row < std::ssize(_cells); ++row) {
        const float advance = watched.speed * float(StepsTo(row)) * engine::Time::STEP;
        const float z = ZOf(row) + SENSOR_LEAD;
        if (z < nodes.back().Position.z + advance - ROW_LENGTH)
            continue;
        if (ZOf(row) > nodes.front().Position.z + advance + ROW_LENGTH)
            return;
        // The body follows the head, so it will lie where it lies now.
        const auto part = std::ranges::find_if(nodes, [z](const game::Node& node) { return node.Position.z <= z; });
        // When every node is still ahead of this z, the tail's x stands in.
        const float x = (part != nodes.end() ? *part : nodes.back()).Position.x;
        // The exchange lets only the first row that reaches the tail hold the prey, so it is
        // bitten once. The reach is narrow when the bite is wanted, to make the bot line up, and
        // wide when it is to be avoided.
        if (z >= nodes.back().Position.z + advance && std::exchange(isAtTail, false))
            ForLanes(row, x, _playsToLose ? SAFETY_MARGIN : BITE_REACH, [&](Cell& cell) { cell.preyLevel = level; });
        ForLanes(row, x, SAFETY_MARGIN + 0.3f, [&](Cell& cell) { cell.enemyLevel = std::max(cell.enemyLevel, level); });
    }
}

void LinePlanner::MarkObstacle(const WatchedObstacle& obstacle)
{
    // Playing to lose, a blade is a goal: its margin shrinks to 0.45 and no time is allowed for,
    // so only a sure hit is marked.
    const bool isWanted = obstacle.Cuts() && _playsToLose;
    const float margin = isWanted ? WANTED_MARGIN + ROW_LENGTH / 2 : SAFETY_MARGIN;
    const int before = isWanted ? 0 : TIMING_MARGIN_STEPS;
    const int after = obstacle.Cuts() && !isWanted ? EXPOSED_STEPS : before;

    const int lastRow = std::min(RowOf(obstacle.Range().max.z + margin), int(_cells.size()) - 1);
    for (int row = std::max(RowOf(obstacle.Range().min.z - margin), 1); row <= lastRow; ++row) {
        for (int lane = 0; lane < LANES; ++lane) {
            Cell& cell = _cells[row][lane];
            // Uses the height from MarkGround, so a creature in flight is tested where it flies.
            const Vector3 head(XOf(lane), cell.height + 0.4f, ZOf(row));
            if (obstacle.ComesNear(head, margin, StepsTo(row) - before, StepsTo(row) + after)) {
                (obstacle.Cuts() ? cell.cuts : cell.pushes) = true;
                cell.isPassing |= obstacle.Moves();
            } else if (obstacle.Cuts() && !isWanted) {
                // Outside the close margin but within the sway's, the body might be touched, which
                // Enter prices as a risk and not as a cut.
                cell.mayGraze |= obstacle.ComesNear(head, SWAY_MARGIN, StepsTo(row), StepsTo(row) + after);
            }
        }
    }
}

void LinePlanner::MarkCarrier(const engine::GameObject& element, Vector3 exit)
{
    const engine::Bounds box = element.RequireComponent<engine::Collider>().WorldBounds();
    // The exit lies behind the head, so this carrier has nothing more to do.
    if (exit.z < _z)
        return;
    // An exit beyond the grid is moved to the last row, so that the search can still end there.
    // The loop below stops before the exit's row, which keeps every jump a forward one.
    const Spot to{std::min(RowOf(exit.z), int(_cells.size()) - 1), LaneOf(exit.x)};
    for (int row = RowOf(box.min.z - 2 * SENSOR_LEAD); row < std::min(RowOf(box.max.z), to.row); ++row) {
        // At the trigger's very edge there is no telling whether it takes the creature.
        ForLanes(row, box.Center().x, box.Extents().x + 0.5f, [](Cell& cell) { cell.pushes = true; });
        // Has to follow the wider mark: it clears the middle and leaves a rim, from 0.3 inside the
        // edge to 0.5 outside, that the line keeps away from.
        ForLanes(row, box.Center().x, box.Extents().x - 0.3f, [&](Cell& cell) {
            cell.pushes = false;
            cell.carriedTo = to;
        });
    }
}

// Applies a cell to an arrival in a fixed order: food, gates, bite, then harm. The order changes
// the result: level 3 with 2 food and a gate that doubles gives 10, not 8.
LinePlanner::Arrival LinePlanner::Enter(Arrival arrival, const Cell& cell, int row) const
{
    // A loss is final, so nothing met later changes its level or cost.
    if (arrival.level == 0)
        return arrival;
    arrival.level += cell.food;
    if (cell.gates[0]) {
        const int one = AfterGate(arrival.level, *cell.gates[0]);
        const int other = cell.gates[1] ? AfterGate(arrival.level, *cell.gates[1]) : one;
        arrival.level = _playsToLose ? std::max(one, other) : std::min(one, other);
    }
    // Without prey the level here is 0, and adding it does nothing. The bite comes before the body
    // is judged, so the gain already counts against the enemy's level.
    if (cell.preyLevel <= arrival.level)
        arrival.level += cell.preyLevel;
    if (cell.hasHat)
        arrival.cost -= HAT_WORTH;
    if (cell.pushes || cell.enemyLevel > arrival.level)
        arrival.cost += PUSH_COST;
    if (cell.mayGraze)
        arrival.cost += GRAZE_RISK * float(arrival.level);
    // A cut leaves at most level 1. It costs 20 when playing to win, and earns a mere 0.1 when
    // playing to lose.
    if (cell.cuts) {
        arrival.level = std::min(arrival.level, 1);
        arrival.cost += _playsToLose ? -STEERING_COST * LANES : CUT_COST;
    }

    // Playing to lose, the row makes an earlier loss the better one: row 10 costs -9990 and row 30
    // costs -9970.
    if (cell.falls || arrival.level == 0) {
        // Playing to win, the line goes on: what looks like a loss may only be a margin.
        arrival.cost += _playsToLose ? -LOSS_COST + float(row) : LOSS_COST;
        arrival.level = _playsToLose ? 0 : std::max(arrival.level, 1);
    }
    return arrival;
}

// Costs are in levels, so the two can be weighed together: level 12 at a cost of 4 is worth 8 when
// playing to win and -16 when playing to lose.
float LinePlanner::Worth(const Arrival& arrival) const
{
    return float(_playsToLose ? -arrival.level : arrival.level) - arrival.cost;
}

/// Nothing on the track turns a higher level into a lower result, so the best arrival at each cell is all that counts.
LinePlanner::Plan LinePlanner::Search(int startLane, int level) const
{
    Grid<std::optional<Arrival>> best(_cells.size());
    best[0][startLane] = Arrival{level};
    const auto tryStep = [&](Spot from, Spot to, float cost) {
        Arrival arrival = *best[from.row][from.lane];
        arrival.cost += cost;
        // The step back is kept so that the line can be traced from its end. On equal worth, the
        // way found first stays.
        arrival.from = from;
        arrival = Enter(arrival, _cells[to.row][to.lane], to.row);
        std::optional<Arrival>& known = best[to.row][to.lane];
        if (!known || Worth(arrival) > Worth(*known))
            known = arrival;
    };

    const int lastRow = int(_cells.size()) - 1;
    // Every step leads to a later row, so a row's arrivals are final by the time they are read.
    for (int row = 0; row < lastRow; ++row) {
        for (int lane = 0; lane < LANES; ++lane) {
            if (!best[row][lane])
                continue;
            const Cell& cell = _cells[row][lane];
            if (cell.carriedTo) {
                // The rows between the trigger and the exit are skipped, so nothing marked there
                // counts for this way.
                tryStep({row, lane}, *cell.carriedTo, 0);
                continue;
            }
            for (int to = std::max(lane - MOST_LANES_IN_A_ROW, 0);
                 to <= std::min(lane + MOST_LANES_IN_A_ROW, LANES - 1); ++to) {
                // Steering gets dearer with distance, so that the bot lines up early.
                const float steering = STEERING_COST * float((to - lane) * (to - lane)) * (1 + float(row) / ROWS);
                // Only a sideways step can be blocked. Straight ahead, the same rise is a ramp to
                // be climbed.
                const bool isBlocked = to != lane && _cells[row + 1][to].height > cell.height + HIGHEST_STEP;
                if (!isBlocked)
                    tryStep({row, lane}, {row + 1, to}, steering);
            }
        }
    }

    // Cells that were not reached rank below all others. Some cell of the last row is always
    // reached, since a straight step is never blocked.
    const auto end = std::ranges::max_element(best[lastRow], {}, [this](const std::optional<Arrival>& arrival) {
        return arrival ? Worth(*arrival) : -INFINITY;
    });
    Plan plan;
    // Walks back from the best end to row 0, putting each point in front. Clearing at a carrier
    // drops the points after it, so the line ends where the first carrier takes over.
    for (Spot spot{lastRow, int(end - best[lastRow].begin())};; spot = best[spot.row][spot.lane]->from) {
        const Cell& cell = _cells[spot.row][spot.lane];
        // The finger has no say while the creature is carried.
        if (cell.carriedTo)
            plan.line.clear();
        plan.line.emplace(plan.line.begin(), XOf(spot.lane), ZOf(spot.row));
        plan.shouldWait |= cell.isPassing && spot.row <= WAITING_ROWS;
        if (spot.row == 0)
            return plan;
    }
}

} // namespace playtest
