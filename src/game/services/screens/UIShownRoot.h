#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace game {

/// What panels and popups have in common: the component's own object stays active, and what is shown and hidden is
/// the root, a child of it, together with an optional canvas of its own.
class UIShownRoot : public engine::Component {
public:
    engine::GameObject& Root() const { return *_root; }
    bool IsVisible() const { return _isVisible; }

    void SetActive(bool isActive);
    void Show();
    void Hide();
    /// Hides without OnHide.
    void ForceHide() { SetActive(false); }

    /// Called once by the ScreenService; hides the root.
    virtual void Init() { SetActive(false); }
    virtual void UpdateView() {}

protected:
    UIShownRoot(engine::Ref<engine::GameObject> root, engine::Ref<engine::Canvas> canvas)
        : _root(std::move(root)), _canvas(std::move(canvas))
    {}

    engine::Canvas* RootCanvas() const { return _canvas; }

    virtual void OnShow() {}
    /// May run twice in a row, without an OnShow before it, and while the scene is torn down.
    virtual void OnHide() {}

private:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Canvas> _canvas;
    bool _isVisible = false;
};

} // namespace game
