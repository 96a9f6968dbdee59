#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas;

/// Base of the components that decide how a canvas looks. It tells the canvas when it has to be rebuilt; a subclass
/// that overrides one of these callbacks calls the base's too.
class CanvasElement : public Component {
public:
    RectTransform& GetRectTransform() const { return *_rect; }
    /// The outermost canvas on or above the object, or null.
    Canvas* RootCanvas() const;

protected:
    void OnAttach() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnTransformChanged() override { Invalidate(); }
    void OnHierarchyChanged() override;
    /// The rectangle's size or pivot has changed.
    virtual void OnRectChanged() { Invalidate(); }

    void Invalidate();

    /// Stores a value that the look depends on.
    template<class T>
    void Assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }

private:
    friend class Canvas;
    friend class RectTransform;

    Ref<RectTransform> _rect;
    mutable Ref<Canvas> _root;
};

/// Fades everything below it, and can keep presses from it.
class CanvasGroup final : public CanvasElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Assign(_alpha, Clamp01(alpha)); }
    /// When false, the buttons below take presses but do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// When false, presses pass through everything below.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

/// Cuts the picture and the presses of everything below it to its rectangle.
class RectMask final : public CanvasElement {};

/// Marks a rectangle of a screen canvas that the world's labels keep out of: while it shows, a world canvas fades as
/// it comes near and is gone under it, so that no label reads as part of what is written there. On an object with a
/// graphic the band shows as much as that graphic does, so that it fades with a fading message.
class OverlayBand final : public CanvasElement {};

} // namespace engine
