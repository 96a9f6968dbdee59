#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The mark on a button that has news; a locked button shows none.
class NotificationMarkController final : public engine::Component {
public:
    void SetState(bool isButtonActive, bool isNotificationMarkActive)
    {
        Host().SetActive(isButtonActive && isNotificationMarkActive);
    }
};

} // namespace game
