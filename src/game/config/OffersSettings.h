#pragma once

#include "engine/assets/Record.h"

namespace game {

/// When the rate-us prompt appears and how it closes.
struct RateUsSettings {
    int ShowRateUsOnLevel = 0;          ///< The level number of the first prompt.
    int ShowRateUsPeriodAfterClose = 0; ///< Levels between two prompts.
    int StarsToStoreReview = 0;
    int MaxShowCount = 0;
    float CloseGoodRateDelay = 0; ///< Seconds.
    float CloseBadRateDelay = 0;

    void Read(engine::RecordReader& read);
};

struct OffersSettings {
    game::RateUsSettings RateUsSettings;

    void Read(engine::RecordReader& read);
};

} // namespace game
