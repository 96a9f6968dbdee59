#pragma once

namespace content {

/// Registers each skin under Configs/Shop/Creatures as a model for its icons: "Prefabs/Figures/<file's name>" is the
/// whole creature, and "Prefabs/Portraits/<file's name>" its head.
void RegisterFigures();

} // namespace content
