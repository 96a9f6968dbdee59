/*
 * Works out the current mark from the levels left to the next style, and shows one of three looks
 * on each mark. RefreshBar numbers the marks from 0 in list order.
 */
#include "game/ui/widgets/UILevelPrrogressBarView.h"

#include "engine/core/Time.h"
#include "game/player/TinyPlayerData.h"

namespace game {

namespace {

constexpr int MARK_COUNT = 5;

} // namespace

void UIProgressBarItem::Init(int itemId)
{
    // With 2 levels left the current id is 3, so marks 0 to 2 are complete and mark 4 is not
    // started. With 0 left it is 5, and marks 0 to 4 are all complete.
    const int currentId = MARK_COUNT - TinyPlayerData::LevelLeftToNextStyle();
    _wiring.current->SetActive(itemId == currentId);
    _wiring.notStarted->SetActive(itemId > currentId);
    _wiring.complete->SetActive(itemId < currentId);
}

void UIProgressBarItem::OnUpdate()
{
    // The absolute sine keeps the scale between 1 and 1.25.
    if (_wiring.current->IsActiveSelf())
        _wiring.current->SetLocalScale(1 + 0.25f * static_cast<float>(std::abs(std::sin(5 * engine::Time::Now()))));
}

void UILevelPrrogressBarView::RefreshBar()
{
    for (int id = 0; const engine::Ref<UIProgressBarItem>& indicator : _wiring.levelIndicators)
        indicator->Init(id++);
}

} // namespace game
