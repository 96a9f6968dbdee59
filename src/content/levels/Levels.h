#pragma once

namespace content {

/// Serves the running levels, "Levels/...", from their files (docs/CONTENT.md), and registers the food.
void RegisterLevels();

} // namespace content
