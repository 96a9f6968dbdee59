#pragma once

#include "engine/scene/GameObject.h"

namespace vendors {

/// Opens the consent form, with the buttons "ConsentAccept" and "ConsentDecline". Either closes it.
engine::GameObject& ShowConsentScreen(std::function<void(bool isGranted)> onAnswered);

} // namespace vendors
