#pragma once

namespace content {

/// The advertising balloons of the level and of the finish path.
void RegisterBalloons();

} // namespace content
