#pragma once

// The arena's forms of a creature's level, view and plate. They are the running mode's, less the number on the plate.

#include "game/creature/CreatureLevel.h"
#include "game/creature/view/CreatureView.h"
#include "game/creature/view/SnakeLevelPlaneController.h"

namespace game {

class CrusherCreatureLevel final : public CreatureLevel {
public:
    using CreatureLevel::CreatureLevel;

private:
    void RefreshSnakeLevelPanel() override {}
};

using CrusherCreatureView = CreatureView;
using CrusherSnakeLevelPlaneController = SnakeLevelPlaneController;

} // namespace game
