#pragma once

#include "engine/assets/Record.h"
#include "game/common/Enums.h"

namespace game {

/// The texts and timing of each mode's repeating reminder.
struct NotificationConfig {
    struct Notification {
        std::string Title;
        std::string Text;
    };

    struct NotificationData {
        std::string NotificationTextAsset; ///< The path of a .txt asset with one "title:text" a line.
        int HourInterval = 0;
        int MinutesInterval = 0;
        std::vector<Notification> Notifications;

        void Read(engine::RecordReader& read);
    };

    std::map<GameType, NotificationData> Settings;

    /// Fills every mode's messages from its text asset, as reading the record does.
    void Initialize();
    void Read(engine::RecordReader& read);
};

} // namespace game
