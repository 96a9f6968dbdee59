#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// An arrow that circles the creature. It turns toward its target, and is not drawn close to it.
/// Show and hide it through the ArrowMediator.
class AbstractArrow : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> arrow; ///< What is seen; a child of this object.
        float invisibleDistance = 3;
    };
    explicit AbstractArrow(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Null while there is nothing to point at.
    virtual engine::GameObject* Target() const = 0;
    virtual void Show();
    virtual void Hide();

    bool IsShowing() const { return _isShowing; }
    bool IsWaitingForShow() const { return _isWaitingForShow; }
    void SetWaitingForShow(bool isWaiting) { _isWaitingForShow = isWaiting; }

protected:
    /// Points at the target, if the arrow is shown and has one.
    void OnUpdate() override;
    engine::GameObject& Arrow() const { return *_wiring.arrow; }

private:
    void SetVisible(bool isVisible);

    Wiring _wiring;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _isWaitingForShow = false;
    bool _isShowing = true;
};

/// An arrow of which the scene has one.
template<class Self>
class SingleArrow : public AbstractArrow {
public:
    using AbstractArrow::AbstractArrow;
    static Self* Instance() { return _instance; }

protected:
    void Publish() { _instance = static_cast<Self*>(this); }

private:
    static inline engine::Ref<Self> _instance;
};

} // namespace game
