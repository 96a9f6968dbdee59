#pragma once

namespace content {

/// Makes every file under assets/Effects a template too: a pooled game::Vfx that lives as long as its particles and
/// can be pinned to an object.
void RegisterEffects();

} // namespace content
