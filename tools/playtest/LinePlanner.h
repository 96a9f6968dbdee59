#pragma once

#include "game/creature/ScaleTrigger.h"
#include "playtest/WatchedObstacle.h"

#include <map>

namespace game {
class CreaturePlayerController;
class Food;
class HatPromoObject;
class LevelController;
class PathElement;
class RotationElement;
class SnakeEnemy;
class TriggersSequence;
} // namespace game

namespace playtest {

/// Finds a creature's line through a running level. It lays a grid over the road ahead, notes what each cell would do
/// to the creature at the time that it gets there, and takes the way to the highest level, or to the earliest loss.
class LinePlanner {
public:
    struct Plan {
        std::vector<engine::Vector2> line; ///< Points (x, z), from the creature's place onward.
        bool shouldWait = false;           ///< What is just ahead has to move on, or to be watched for longer.

        float XAt(float z) const;
    };

    LinePlanner(const game::LevelController& level, bool playsToLose);

    /// Once a step.
    void Watch();
    /// `x` is where the creature's sideways move will take it.
    Plan MakePlan(game::CreaturePlayerController& creature, float x);

private:
    static constexpr int LANES = 25;

    struct Spot {
        int row = 0;
        int lane = 0;
    };
    struct Cell {
        float height = 0;
        int food = 0;
        bool hasHat = false;
        /// Where the margins of two overlap, the worse one counts.
        std::array<const game::ScaleTrigger*, 2> gates{};
        int preyLevel = 0;  ///< Of an enemy whose tail is met here.
        int enemyLevel = 0; ///< Of an enemy whose body is in the way.
        bool pushes = false, cuts = false, mayGraze = false, falls = false;
        bool isPassing = false;        ///< What pushes or cuts here is moving.
        std::optional<Spot> carriedTo; ///< A pipe or a dash takes over here.
    };
    /// The best way found to a cell.
    struct Arrival {
        int level = 0;
        float cost = 0;
        Spot from;
    };
    struct WatchedGate {
        engine::Ref<game::TriggersSequence> gate;
        WatchedObstacle motion;
    };
    struct WatchedEnemy {
        engine::Ref<game::SnakeEnemy> enemy;
        float z = 0;
        float speed = 0;
    };
    template<class T>
    using Grid = std::vector<std::array<T, LANES>>;

    static float XOf(int lane);
    static int LaneOf(float x);
    float ZOf(int row) const;
    int RowOf(float z) const;
    int StepsTo(int row) const;
    void ForLanes(int row, float x, float reach, const std::function<void(Cell&)>& mark);

    const std::array<std::optional<float>, LANES>& GroundOf(int row);
    void MarkGround();
    void MarkPickups();
    void MarkGate(const WatchedGate& watched);
    void MarkEnemy(const WatchedEnemy& watched);
    void MarkObstacle(const WatchedObstacle& obstacle);
    void MarkCarrier(const engine::GameObject& element, engine::Vector3 exit);

    bool IsBeforeTheUnknown() const;
    bool IsUnderBlade() const;
    Arrival Enter(Arrival arrival, const Cell& cell, int row) const;
    float Worth(const Arrival& arrival) const;
    Plan Search(int lane, int level) const;

    bool _playsToLose;
    float _finishZ;
    std::vector<engine::Ref<game::Food>> _foods;
    std::vector<engine::Ref<game::HatPromoObject>> _hats;
    std::vector<WatchedGate> _gates;
    std::vector<engine::Ref<game::PathElement>> _dashes;
    std::vector<engine::Ref<game::RotationElement>> _pipes;
    std::vector<WatchedEnemy> _enemies;
    std::vector<WatchedObstacle> _obstacles;
    std::map<int, std::array<std::optional<float>, LANES>> _ground; ///< Heights, by rows from the level's start.

    // Of the plan being made, whose row 0 is the creature's.
    int _firstRow = 0;
    float _z = 0;
    float _speed = 1;
    float _gravity = 1;
    Grid<Cell> _cells;
};

} // namespace playtest
