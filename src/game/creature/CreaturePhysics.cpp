/*
 * Keeps a list of child objects in step with the model's nodes, the part at an index standing for
 * the node at that index. Refresh changes their number when the length changes, and Update then
 * moves and scales them. Update covers the shorter of the two lists, so a difference in length
 * between refreshes is harmless.
 */
#include "game/creature/CreaturePhysics.h"

#include "engine/physics/Collider.h"
#include "game/common/Enums.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/model/ICreatureModel.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr char SNAKE_PART_NAME[] = "SnakePart";
constexpr std::size_t PARTS_FOR_ONE_COLLIDER = 3;

} // namespace

CreaturePhysics::CreaturePhysics(ICreatureModel& creatureModel, std::shared_ptr<const CreatureConfig> creatureConfig,
                                 engine::GameObject& transform)
    : _transform(transform), _creatureModel(creatureModel), _config(std::move(creatureConfig))
{}

void CreaturePhysics::Refresh(int currentNodesCount)
{
    // Parts are added and removed at the back, so the remaining ones keep their indices. A part
    // whose object is already gone is just dropped from the list.
    while (std::ssize(_snakeParts) < currentNodesCount)
        AddPart();
    for (; std::ssize(_snakeParts) > currentNodesCount; _snakeParts.pop_back())
        if (engine::GameObject* part = _snakeParts.back())
            part->Destroy();
}

void CreaturePhysics::AddPart()
{
    const std::size_t index = _snakeParts.size();
    // The model must already hold the node, or at() throws std::out_of_range.
    const Node& node = _creatureModel.Nodes().at(index);
    engine::GameObject& part = _transform->CreateChild(fmt::format("{}_{}", SNAKE_PART_NAME, index));
    part.SetLayer(LayerType::SnakePart);
    part.SetSiblingIndex(static_cast<int>(index));
    part.SetPosition(node.Position);
    part.SetLocalScale(PartScale(node));
    // Indices 0, 3 and 6 get a collider, so a body of 7 parts has 3.
    if (index % PARTS_FOR_ONE_COLLIDER == 0)
        part.AddComponent<engine::BoxCollider>().SetTrigger(true);
    _snakeParts.emplace_back(part);
}

engine::Vector3 CreaturePhysics::PartScale(const Node& node) const
{
    // A node scale of 1.5 and a diameter of 0.8 give a part 1.2 wide and high. Its depth is the
    // node distance, which doesn't grow with the scale.
    const float width = node.NodeScale.x * _config->Body.Diameter;
    return {width, width, _config->General.NodeDistance};
}

void CreaturePhysics::Update()
{
    RefreshPartPositions();
    RefreshCollidersScale();
}

void CreaturePhysics::RefreshPartPositions()
{
    const NodeList& nodes = _creatureModel.Nodes();
    const std::size_t count = std::min(_snakeParts.size(), nodes.size());
    // The parts are children of the root: its way to world space is walked once for all of them.
    _partPositions.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        _partPositions[i] = nodes[i].Position;
    // If the root is gone, or a part has been moved under another parent, the local positions
    // don't apply and the world position is set instead.
    const engine::GameObject* root = _transform.Get();
    if (root)
        root->InverseTransformPoints(_partPositions);
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& part = *_snakeParts[i];
        if (root && part.Parent() == root)
            part.SetLocalPosition(_partPositions[i]);
        else
            part.SetPosition(nodes[i].Position);
    }
}

void CreaturePhysics::RefreshCollidersScale()
{
    const NodeList& nodes = _creatureModel.Nodes();
    for (std::size_t i = 0; i < std::min(_snakeParts.size(), nodes.size()); ++i)
        _snakeParts[i]->SetLocalScale(PartScale(nodes[i]));
}

} // namespace game
