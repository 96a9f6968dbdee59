/*
 * Hands the root and the optional canvas to UIShownRoot and keeps the kind.
 */
#include "game/services/screens/UIPanel.h"

#include "engine/canvas/Canvas.h"

namespace game {

UIPanel::UIPanel(const Wiring& wiring) : UIShownRoot(wiring.root, wiring.panelCanvas), _panelType(wiring.panelType) {}

} // namespace game
