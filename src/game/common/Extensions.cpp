/*
 * Empties an object of its children, either deferred or at once, and returns it for chaining.
 */
#include "game/common/Extensions.h"

namespace game::TransformEx {

engine::GameObject& Clear(engine::GameObject& parent)
{
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        parent.Child(i).Destroy();
    return parent;
}

engine::GameObject& ClearChildrenInEditor(engine::GameObject& parent)
{
    // Counting down keeps the indices still to come valid while children vanish.
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        parent.Child(i).DestroyImmediate();
    return parent;
}

} // namespace game::TransformEx
