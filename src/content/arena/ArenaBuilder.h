#pragma once

#include "engine/scene/GameObject.h"

namespace content {

struct ArenaFile;

/// Makes `root` the arena of that file.
void BuildArena(engine::GameObject& root, const ArenaFile& file);

} // namespace content
