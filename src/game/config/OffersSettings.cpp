/*
 * Reads the rate-us prompt's limits and delays as a record nested in the offers record; each key
 * repeats the name of the field it fills.
 */
#include "game/config/OffersSettings.h"

namespace game {

void RateUsSettings::Read(engine::RecordReader& read)
{
    read("ShowRateUsOnLevel", ShowRateUsOnLevel);
    read("ShowRateUsPeriodAfterClose", ShowRateUsPeriodAfterClose);
    read("StarsToStoreReview", StarsToStoreReview);
    read("MaxShowCount", MaxShowCount);
    read("CloseGoodRateDelay", CloseGoodRateDelay);
    read("CloseBadRateDelay", CloseBadRateDelay);
}

void OffersSettings::Read(engine::RecordReader& read)
{
    read("RateUsSettings", RateUsSettings);
}

} // namespace game
