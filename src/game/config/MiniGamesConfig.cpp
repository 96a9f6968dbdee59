/*
 * Reads the mini-games' settings, one group for the complete screen and one for the second finish.
 */
#include "game/config/MiniGamesConfig.h"

namespace game {

void MiniGameSettings::Read(engine::RecordReader& read)
{
    read("Values", Values);
    read("Sign", Sign);
    read("Type", Type);
}

void MiniGamesConfig::Read(engine::RecordReader& read)
{
    read("CompleteScreenSettings", CompleteScreenSettings);
    read("SecondFinishSettings", SecondFinishSettings);
}

} // namespace game
