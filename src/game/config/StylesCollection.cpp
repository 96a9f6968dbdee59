/*
 * Reads the list of level styles, hands out references by index and releases them together.
 */
#include "game/config/StylesCollection.h"

namespace game {

const engine::AssetReference<StyleConfig>& StylesCollection::GetStyleConfig(int index) const
{
    // A negative index turns into a huge unsigned one, so at() throws for -1 too.
    return Styles.at(static_cast<std::size_t>(index));
}

void StylesCollection::Dispose() const
{
    for (const auto& style : Styles)
        style.Release();
}

void StylesCollection::Read(engine::RecordReader& read)
{
    read("Styles", Styles);
    read("LevelsToNextStyle", LevelsToNextStyle);
    read("DebugStyle", DebugStyle);
}

} // namespace game
