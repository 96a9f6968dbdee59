#pragma once

#include "engine/scene/GameObject.h"

namespace game {

class ICreatureModel;
struct CreatureConfig;
struct Node;

/// The objects by which sensors and obstacles find a creature's body: one on each node, every third with a trigger.
class CreaturePhysics {
public:
    /// The parts become children of `transform`. The model belongs to the same controller.
    CreaturePhysics(ICreatureModel& creatureModel, std::shared_ptr<const CreatureConfig> creatureConfig,
                    engine::GameObject& transform);

    /// Adds or destroys parts until there is one for each node.
    void Refresh(int currentNodesCount);
    void Update();
    void RefreshPartPositions();
    void RefreshCollidersScale();
    void RemoveAllParts() { Refresh(0); }
    void Dispose() { RemoveAllParts(); }

private:
    void AddPart();
    engine::Vector3 PartScale(const Node& node) const;

    engine::Ref<engine::GameObject> _transform;
    ICreatureModel& _creatureModel;
    std::vector<engine::Ref<engine::GameObject>> _snakeParts;
    std::vector<engine::Vector3> _partPositions; ///< In the root's space; kept from step to step.
    std::shared_ptr<const CreatureConfig> _config;
};

} // namespace game
