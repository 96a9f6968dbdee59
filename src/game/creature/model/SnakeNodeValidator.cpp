/*
 * Stops bad geometry by throwing at the first vector that is not finite, with its components in
 * the message.
 */
#include "game/creature/model/SnakeNodeValidator.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

namespace {

void Require(engine::Vector3 value, std::string_view complaint)
{
    if (!SnakeNodeValidator::IsValidVector(value))
        throw std::invalid_argument(fmt::format("{} - ({}, {}, {})", complaint, value.x, value.y, value.z));
}

} // namespace

void SnakeNodeValidator::ValidateNodes(const NodeList& nodes)
{
    // Direction comes first, so it is the one reported when both are bad; lengths, scales and up
    // vectors are not looked at.
    for (const Node& node : nodes) {
        Require(node.Direction, "Node direction is not valid. Value");
        Require(node.Position, "Node position is not valid. Value");
    }
}

void SnakeNodeValidator::ValidateVertices(std::span<const engine::Vector3> vertices)
{
    for (const engine::Vector3& vertex : vertices)
        Require(vertex, "Vertex is not valid. Position");
}

} // namespace game
