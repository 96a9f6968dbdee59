#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class AbstractArrow;
class CrusherLevelsMangerService;

/// Shows one arrow at a time. A later arrow of the list takes over from an earlier one, which waits; when the shown
/// arrow is hidden, the earliest waiting one comes back. It must be created before its arrows.
class ArrowMediator : public engine::Component {
public:
    static ArrowMediator* Instance() { return _instance; }
    // The same as ShowArrow and HideArrow on the scene's mediator; nothing without one, or for a null arrow.
    static void Show(AbstractArrow* arrow);
    static void Hide(AbstractArrow* arrow);

    void AddArrow(AbstractArrow& arrow);
    void ShowArrow(AbstractArrow& arrow);
    void HideArrow(AbstractArrow& arrow);
    /// Hides every arrow, and forgets those that wait.
    void Initialize();

private:
    static constexpr int NONE = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded_Handler();
    static void Dequeue(AbstractArrow& arrow);
    int IndexOf(const AbstractArrow& arrow) const;

    static inline engine::Ref<ArrowMediator> _instance;
    std::vector<engine::Ref<AbstractArrow>> _arrows;
    int _currentIndex = NONE;
    engine::Ref<CrusherLevelsMangerService> _levelsService;
    engine::Subscriptions _subscriptions;
};

} // namespace game
