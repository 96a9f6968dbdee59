#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace device {

/// The record of every call that would leave the game on a phone: to a vendor, or to one of the device's services.
/// Callers never pass it a key or a token.
class Journal {
public:
    struct Entry {
        std::string vendor; ///< A vendor's service name, or "Haptics", "Notifications", "StoreReview", "Links".
        std::string call;   ///< "event" for an analytics event.
        std::string name;
        engine::Json data;

        engine::Json ToJson() const;
    };

    static void Record(std::string vendor, std::string call, std::string name = {},
                       engine::Json data = engine::Json::Object{});
    static engine::Event<const Entry&>& OnRecorded();

    /// From now on entries are also appended to journal.jsonl in `folder`. A file that outgrows `maxBytes` becomes
    /// journal.old.jsonl, in place of the one before.
    static void Open(const std::string& folder, std::size_t maxBytes = 1 << 20);
};

} // namespace device
