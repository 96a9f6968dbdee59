/*
 * Hands the root to UIShownRoot, without a canvas to switch.
 */
#include "game/services/screens/UIPopup.h"

namespace game {

UIPopup::UIPopup(const Wiring& wiring) : UIShownRoot(wiring.root, {}), _popupType(wiring.popupType) {}

} // namespace game
