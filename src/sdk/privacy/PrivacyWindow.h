#pragma once

#include "engine/scene/GameObject.h"

namespace sdk {

/// Builds the privacy window, with the buttons "PrivacyAccept", "PrivacyPolicyLink" and "TermsLink".
void BuildPrivacyWindow(engine::GameObject& root);

} // namespace sdk
