#pragma once

// Canvases that stand in the arena. A canvas unit is a hundredth of a unit of the world.

#include "content/ui/Widgets.h"

namespace content {

/// An empty canvas that faces the camera.
engine::GameObject& AddBillboard(engine::GameObject& parent, std::string name, engine::Vector3 position,
                                 engine::Vector2 size);
/// A bobbing speech bubble that points down; with no text, only its icon.
engine::GameObject& AddHint(engine::GameObject& parent, std::string name, engine::Vector3 position, std::string text,
                            std::string_view icon);

} // namespace content
