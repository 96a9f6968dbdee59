#pragma once

#include "game/run/level/StyleService.h"

namespace game {

/// The arena wears the style that the running mode has reached, and never advances it.
class CrusherStyleService final : public StyleServiceBase {
public:
    using StyleServiceBase::StyleServiceBase;
};

} // namespace game
