/*
 * Gives creature tests a player that runs through a simulated world, with helpers that put food,
 * gates, obstacles, blades and pipes in its way. A test spawns the player, places things around
 * it, steers through `world.input` and steps the engine until a condition holds. The accessors
 * read level, nodes and position through the references that Spawn fills, so they work only after
 * it.
 */
#pragma once

#include "CreatureWorld.h"
#include "engine/canvas/CanvasBuilder.h"
#include "game/creature/ScaleTrigger.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/track/Food.h"
#include "game/run/track/PathElement.h"
#include "game/run/track/RotationElement.h"
#include "game/run/track/TriggersSequence.h"
#include "support/EngineTest.h"

namespace test {

/// A real creature on a track of bare colliders. The player has 15 nodes, and 2 more for each level.
class CreatureTest : public EngineTest {
protected:
    using Vector3 = engine::Vector3;
    using LayerType = game::LayerType;

    // Can be called again in one test: the references move to the new creature, while `deaths` and
    // the recorded effects carry over.
    void Spawn(int level = 1, game::CreatureType type = game::CreatureType::Snake)
    {
        player = world.SpawnPlayer(level, type);
        creature = player->Creature();
        player->OnCreatureDied.Subscribe(this, [this] { ++deaths; });
    }

    int Level() const { return player->Level().CurrentSnakeLevel(); }
    game::NodeList& Nodes() const { return player->Model().Nodes(); }
    int NodeCount() const { return static_cast<int>(Nodes().size()); }
    Vector3 Position() const { return creature->Position(); }
    long EffectCount(const char* key) const { return std::ranges::count(world.effects, key); }

    // Leaves the input pushed forward, so the creature runs on in later steps until the test
    // clears `world.input`.
    bool RunTo(float z)
    {
        world.input = engine::Vec::Forward;
        return StepUntil([&] { return Position().z >= z; });
    }

    static void AddFood(Vector3 at)
    {
        engine::GameObject& food = CreatureWorld::AddBox(LayerType::Food, at, Vector3(0.5f));
        food.AddComponent<game::Food>({.model = food.CreateChild("Model"),
                                       .effect = food.CreateChild("Effect"),
                                       .collider = food.GetComponent<engine::Collider>()});
    }

    // The plate is 7 wide, like the road from AddRoad, so a creature on the road cannot pass
    // beside it.
    static void AddGate(float z, game::TriggerType type, int operand)
    {
        engine::GameObject& gate = CreatureWorld::AddBox(LayerType::InteractiveItems, {0, 1, z}, {7, 2, 0.3f});
        gate.AddComponent<game::ScaleTrigger>({.level = operand, .type = type, .isGateTrigger = true});
        gate.AddComponent<game::TriggersSequence>({.collider = gate.GetComponent<engine::Collider>(),
                                                   .levelText = engine::AddWorldText(gate, "Sign", {}, {1, 1}, "")});
    }

    static engine::GameObject& AddObstacle(Vector3 center, Vector3 size)
    {
        return CreatureWorld::AddBox(LayerType::Obstacles, center, size).AddComponent<game::Obstacle>().Host();
    }

    /// A blade that comes down on the player's node `index`, and is gone a step later.
    void Cut(int index)
    {
        // The box is 0.7 deep, so it reaches from 0.34 behind the node to 0.36 ahead of it.
        const Vector3 at = Nodes().at(static_cast<std::size_t>(index)).Position + Vector3(0, 0, 0.01f);
        engine::GameObject& blade = CreatureWorld::AddBox(LayerType::Obstacles, at, {1, 1, 0.7f});
        blade.AddComponent<game::Damager>();
        Step();
        blade.DestroyImmediate();
    }

    /// A pipe of radius 0.5 along z, level with the road.
    static engine::GameObject& AddPipe(float fromZ, float toZ)
    {
        // The exit is placed relative to the pipe: 0.6 above a centre at -0.2 puts it at y = 0.4,
        // and toZ - fromZ puts it at z = toZ.
        engine::GameObject& pipe = CreatureWorld::AddBox(LayerType::InteractiveItems, {0, -0.2f, fromZ}, {7, 3, 0.5f});
        pipe.AddComponent<game::RotationElement>({.mainPoint = pipe.CreateChild("MainPoint"),
                                                  .exitPoint = pipe.CreateChild("ExitPoint", {0, 0.6f, toZ - fromZ}),
                                                  .forwardSpeed = 8,
                                                  .rotationSpeed = 240});
        return pipe;
    }

    // Declared first, so it is built before the references below and destroyed after them.
    CreatureWorld world;
    engine::Ref<game::CreaturePlayerController> player;
    engine::Ref<engine::GameObject> creature;
    int deaths = 0;
};

} // namespace test
