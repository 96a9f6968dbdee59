/*
 * Runs the wired stages one after another in a coroutine, each tween finishing before the next
 * starts.
 */
#include "game/arena/ui/UILoadMetaPanel.h"

#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"

namespace game {

namespace {
constexpr float POLL_SECONDS = 0.1f;
}

void UILoadMetaPanel::OnStart()
{
    _wiring.progressImage->SetFillAmount(0);
    StartCoroutine(PlayStages());
}

engine::Routine UILoadMetaPanel::PlayStages()
{
    for (const LoadState& state : _wiring.states) {
        if (&state == &_wiring.states.back()) {
            // The wait comes before the test, so the last stage starts at least 0.1 real seconds
            // late even if it was already allowed.
            do
                co_await engine::RealSeconds(POLL_SECONDS);
            while (!_canExecuteLastStage);
        }
        const engine::Tween fill =
            engine::CanvasTween::Fill(*_wiring.progressImage, state.MileStonePercent, state.Duration);
        co_await engine::Until([&] { return !fill.IsActive(); });
    }
    Host().SetActive(false);
}

} // namespace game
