/*
 * Sizes the fill by eaten over total, both on each eaten enemy and on each update.
 */
#include "game/arena/ui/ProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/player/CrusherLevelStatus.h"

namespace game {

void ProgressBar::OnCreate()
{
    _instance = this;
    CrusherLevelStatus::OnEnemyEaten.Subscribe(this, &ProgressBar::Refresh);
}

void ProgressBar::Refresh()
{
    const CrusherLevelStatus* status = CrusherLevelStatus::Instance();
    // An empty arena would divide by zero.
    if (!status || status->MaxEnemyCount == 0)
        return;
    const float share = static_cast<float>(status->EatenCount()) / static_cast<float>(status->MaxEnemyCount);
    // The stored share starts at -1, which no real share equals, so the first one is drawn.
    if (share == _lastProgressLevel)
        return;
    // At 3 of 12, a quarter of the texture covers a quarter of the width, so the picture is
    // cropped rather than squeezed.
    _wiring.progressImage->SetUvRect({0, 0, share, 1});
    _wiring.progress->SetSizeDelta({_wiring.size.x * share, _wiring.size.y});
    _lastProgressLevel = share;
}

} // namespace game
