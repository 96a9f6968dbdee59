#pragma once

// The arena's forms of the running mode's widgets, for screens that want them.

#include "game/player/TinyPlayerData.h"
#include "game/ui/widgets/UIProgressWidth.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace game {

/// Wears the colours of the selected skin rather than of the selected creature.
class CrusherUIProgressWidth final : public UIProgressWidth {
public:
    using UIProgressWidth::UIProgressWidth;

private:
    std::string StyleKey() const override { return TinyPlayerData::SelectedSkinName(); }
};

using CrusherUIRewardeButtonView = UIRewardeButtonView;

} // namespace game
