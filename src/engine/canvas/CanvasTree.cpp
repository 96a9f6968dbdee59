/*
 * Flattens canvases into a list of nodes in painting order and answers where a node shows and what
 * a press hits. `Visit` walks the objects depth first, handing order, mask, alpha and press
 * blocking down by value, so siblings do not affect each other. Masks form chains through indices
 * into `_masks`, which `VisibleArea` follows outwards. `Raycast` reads the same list from its end.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"

namespace engine {

namespace {

// Lets an object without a raycast graphic still take presses, if an enabled component handles
// them.
bool HandlesPointer(const GameObject& object)
{
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return component->IsEnabled() && dynamic_cast<const IPointerHandler*>(component);
    });
}

} // namespace

void CanvasTree::Gather(std::span<Canvas* const> roots)
{
    _nodes.clear();
    _masks.clear();
    for (Canvas* root : roots)
        Visit(root->Host(), {});
    // The sort has to be stable: nodes of equal order keep the order of the walk, which puts
    // parents behind children and earlier siblings behind later ones.
    if (!std::ranges::is_sorted(_nodes, {}, &Node::order))
        std::ranges::stable_sort(_nodes, {}, &Node::order);
}

CanvasTree CanvasTree::OfScreen()
{
    std::vector<Canvas*> roots;
    Canvas::CollectRoots(CanvasSpace::Screen, roots);
    CanvasTree tree;
    tree.Gather(roots);
    return tree;
}

Rect CanvasTree::VisibleArea(const Node& node) const
{
    Vector2 min;
    Vector2 max = Screen::Size();
    const auto intersect = [&](Rect area) {
        min = glm::max(min, area.Min());
        max = glm::min(max, area.Max());
    };
    intersect(node.rect->WorldRect());
    for (int mask = node.mask; mask != NO_MASK; mask = MaskAt(mask).outer)
        intersect(MaskAt(mask).rect->WorldRect());
    // Without a common part the maximum would fall below the minimum. A node from x 300 to 400
    // under a mask that ends at 250 gets width 0 instead of -50.
    return Rect::FromMinMax(min, glm::max(min, max));
}

GameObject* CanvasTree::Raycast(Vector2 screenPoint) const
{
    for (auto node = _nodes.rbegin(); node != _nodes.rend(); ++node) {
        GameObject& object = node->rect->Host();
        // The walk along the masks comes last, so it is done only for nodes that pass the other
        // tests.
        if (node->takesPresses && node->rect->ContainsScreenPoint(screenPoint) &&
            ((node->graphic && node->graphic->IsRaycastTarget()) || HandlesPointer(object)) &&
            VisibleArea(*node).Contains(screenPoint))
            return &object;
    }
    return nullptr;
}

void CanvasTree::Visit(GameObject& object, Node inherited)
{
    Node node = inherited;
    node.rect = nullptr;
    node.graphic = nullptr;
    node.isBand = false;
    bool isMask = false;
    for (Component* component : object.Components()) {
        if (auto* rect = dynamic_cast<RectTransform*>(component)) {
            node.rect = rect;
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            if (graphic->IsEnabled())
                node.graphic = graphic;
        } else if (const auto* canvas = dynamic_cast<Canvas*>(component)) {
            // Leaving before the node is stored hides the object and everything below it.
            if (!canvas->IsEnabled())
                return;
            // What is lifted to another order is also lifted out of the masks around it.
            if (canvas->SortingOrder() != node.order)
                node.mask = NO_MASK;
            node.order = canvas->SortingOrder();
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component); group && group->IsEnabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. One group that lets presses
            // through does so for all below it, whatever inner groups say.
            node.alpha *= group->Alpha();
            node.takesPresses = node.takesPresses && group->BlocksRaycasts();
        } else if (component->IsEnabled() && dynamic_cast<RectMask*>(component)) {
            isMask = true;
        } else if (component->IsEnabled() && dynamic_cast<OverlayBand*>(component)) {
            node.isBand = true;
        }
    }

    // Stored before the object's own mask is applied, so that mask cuts the children and not the
    // object itself.
    if (node.rect)
        _nodes.push_back(node);
    if (isMask) {
        // The new mask remembers the one around it, which keeps nested masks cutting together.
        _masks.push_back({node.rect, node.mask});
        node.mask = static_cast<int>(_masks.size()) - 1;
    }
    for (GameObject* child : object.Children())
        if (child->IsActiveSelf())
            Visit(*child, node);
}

} // namespace engine
