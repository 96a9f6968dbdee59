#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class CrusherCreaturePlayer;

/// A hint that stands in the arena.
class TutorialLabel : public engine::Component {
public:
    struct Wiring {
        bool hideOnAwake = true;
        engine::Ref<engine::GameObject> label; ///< What is shown and hidden: a child, or none.
        engine::Ref<engine::Text> text;
    };
    explicit TutorialLabel(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& Text() const;
    void SetText(std::string_view text) const;
    bool IsShowing() const { return _isShowing; }

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    void SetActive(bool isActive);

protected:
    void OnCreate() override;
    /// Each frame while the label is shown.
    virtual void OnShownUpdate() {}

private:
    void OnUpdate() final;

    Wiring _wiring;
    bool _isShowing = true;
};

/// A hint that stays until its step is done.
class ConditionTutorialLabel : public TutorialLabel {
public:
    using TutorialLabel::TutorialLabel;

protected:
    virtual bool IsPassed() const = 0;
    virtual void OnPassed() {}

private:
    void OnShownUpdate() final;
};

/// A hint that goes when the creature reaches it.
class WaypointTutorialLabel : public TutorialLabel {
public:
    WaypointTutorialLabel(Wiring wiring, float minDistance)
        : TutorialLabel(std::move(wiring)), _minDistance(minDistance)
    {}

protected:
    void OnCreate() override;
    void OnShownUpdate() override;
    virtual void OnPlayerSpawned_Handler(CrusherCreaturePlayer& player);

private:
    float _minDistance;
    engine::Ref<engine::GameObject> _player;
};

} // namespace game
