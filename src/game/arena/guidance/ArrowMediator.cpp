/*
 * Settles which arrow is on screen, using the position in the list as priority: a higher index
 * wins. _currentIndex names the arrow shown, or is NONE, and the waiting flag on each arrow serves
 * as the queue. Loading a level clears both.
 */
#include "game/arena/guidance/ArrowMediator.h"

#include "game/arena/guidance/AbstractArrow.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/common/CustomDebug.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void ArrowMediator::Show(AbstractArrow* arrow)
{
    if (_instance && arrow)
        _instance->ShowArrow(*arrow);
}

void ArrowMediator::Hide(AbstractArrow* arrow)
{
    if (_instance && arrow)
        _instance->HideArrow(*arrow);
}

void ArrowMediator::OnCreate()
{
    _instance = this;
    _levelsService = Service<CrusherLevelsMangerService>();
    Initialize();
}

void ArrowMediator::OnEnable()
{
    _subscriptions.Add(_levelsService->OnLevelLoaded.Subscribe(this, &ArrowMediator::OnLevelLoaded_Handler));
}

void ArrowMediator::OnDisable()
{
    _subscriptions.Clear();
}

void ArrowMediator::OnLevelLoaded_Handler()
{
    Initialize();
    CustomDebug::Log("[ARROWS] All arrows reinitialized");
}

void ArrowMediator::AddArrow(AbstractArrow& arrow)
{
    _arrows.emplace_back(arrow);
}

void ArrowMediator::Initialize()
{
    for (AbstractArrow* arrow : _arrows) {
        arrow->SetWaitingForShow(false);
        arrow->Hide();
    }
    _currentIndex = NONE;
}

void ArrowMediator::ShowArrow(AbstractArrow& arrow)
{
    CustomDebug::Log("Show {}", arrow.Host().Name());
    // An arrow that was never added gets NONE, which equals _currentIndex while nothing is shown,
    // so the call then ends here.
    const int index = IndexOf(arrow);
    if (index == _currentIndex)
        return;
    // With arrow 3 shown, a request for arrow 1 just sets its flag, while one for arrow 4 goes on
    // to hide 3 and make it wait.
    if (index < _currentIndex) {
        arrow.SetWaitingForShow(true);
        return;
    }
    if (_currentIndex != NONE) {
        AbstractArrow& shown = *_arrows[_currentIndex];
        CustomDebug::Log("Enqueue {}", shown.Host().Name());
        shown.SetWaitingForShow(true);
        shown.Hide();
    }
    arrow.Show();
    _currentIndex = index;
}

void ArrowMediator::HideArrow(AbstractArrow& arrow)
{
    CustomDebug::Log("Hide {}", arrow.Host().Name());
    // An arrow that isn't on screen merely loses its place in the queue.
    if (IndexOf(arrow) != _currentIndex) {
        Dequeue(arrow);
        return;
    }
    arrow.Hide();
    // Must be cleared before ShowArrow below. Otherwise a waiting arrow with a lower index than
    // the old one would be put back in the queue instead of shown.
    _currentIndex = NONE;
    // The search runs from the front: if 1 and 3 wait when 4 is hidden, 1 comes back and 3 goes on
    // waiting.
    const auto waiting = std::ranges::find_if(_arrows, [](const AbstractArrow* a) { return a->IsWaitingForShow(); });
    if (waiting != _arrows.end()) {
        // Clears the flag first, or the arrow would still count as waiting after it is hidden
        // again.
        Dequeue(**waiting);
        ShowArrow(**waiting);
    }
}

void ArrowMediator::Dequeue(AbstractArrow& arrow)
{
    arrow.SetWaitingForShow(false);
    CustomDebug::Log("Dequeue {}", arrow.Host().Name());
}

int ArrowMediator::IndexOf(const AbstractArrow& arrow) const
{
    const auto found = std::ranges::find(_arrows, &arrow, &engine::Ref<AbstractArrow>::Get);
    return found == _arrows.end() ? NONE : static_cast<int>(found - _arrows.begin());
}

} // namespace game
