#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The hats. Each head stores a pose for every one of them.
ENGINE_ENUM(HatType, Cap, Party, Cowboy, Crown, TopHat, Wizard, Viking, Chef, Pirate, Propeller, Sombrero, Halo, Beanie,
            Fez, Beret, Flowers, Bunny, Unicorn);

} // namespace game
