/*
 * Finds the outermost canvas of an element, keeps it in `_root`, and marks it dirty when the
 * element changes.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/Canvas.h"

namespace engine {

Canvas* CanvasElement::RootCanvas() const
{
    if (!_root)
        for (const GameObject* object = &Host(); object; object = object->Parent())
            if (auto* canvas = object->GetComponent<Canvas>())
                _root = canvas;
    return _root;
}

void CanvasElement::OnAttach()
{
    _rect = RectTransform::Of(Host());
    WatchTransform();
}

void CanvasElement::OnHierarchyChanged()
{
    // The first call reaches a cached old root, the second the root found after the move.
    Invalidate();
    _root = nullptr;
    Invalidate();
}

void CanvasElement::Invalidate()
{
    if (Canvas* root = RootCanvas())
        root->_isDirty = true;
}

} // namespace engine
