#pragma once

#include "engine/scene/GameObject.h"

namespace sdk {

inline constexpr const char* DEBUG_WIDGET_TEMPLATE = "Halvoren/DebugWidget";
inline constexpr const char* DEBUG_PANEL_TEMPLATE = "Halvoren/DebugPanel";

/// A canvas that holds nothing but the widget.
void BuildDebugWidget(engine::GameObject& root);
/// Four tabs: ad tests, the log, the settings and the remaining tools.
void BuildDebugPanel(engine::GameObject& root);

} // namespace sdk
