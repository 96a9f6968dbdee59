/*
 * Gives bounds-checked access to a list of level references and releases what they loaded.
 */
#include "game/config/LevelsConfig.h"

namespace game {

const LevelReference& LevelsConfig::operator[](int index) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const LevelReference NONE;
    return index >= 0 && index < Length() ? Levels[static_cast<std::size_t>(index)] : NONE;
}

void LevelsConfig::Dispose() const
{
    for (const LevelReference& level : Levels)
        level.Release();
}

void LevelsConfig::Read(engine::RecordReader& read)
{
    read("Levels", Levels);
}

} // namespace game
