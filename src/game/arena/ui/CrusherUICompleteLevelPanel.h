#pragma once

#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/ui/panels/UICompleteLevelPanel.h"

namespace game {

/// The running mode's result screen, for a won arena. The scene carries it, but no state shows it: the way on is the
/// next-level point.
class CrusherUICompleteLevelPanel final : public UICompleteLevelPanel {
public:
    using UICompleteLevelPanel::UICompleteLevelPanel;

private:
    int LevelNumber() const override { return Service<CrusherLevelsMangerService>().CurrentLevelIndex(); }
    int LevelMultiplier() const override { return 1; }
};

} // namespace game
