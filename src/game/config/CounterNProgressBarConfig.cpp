/*
 * Looks up a counter and progress bar style by id in a list read from a record, and can copy a
 * style under another id.
 */
#include "game/config/CounterNProgressBarConfig.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Sprite.h"

namespace game {

CounterNProgressBarData CounterNProgressBarData::WithKey(std::string key) const
{
    // The values are positional and must follow the member order of the struct. The copy shares
    // the sprite.
    return {std::move(key), CounterColor, ProgressBarSprite, ProgressBarCompleteColor};
}

const CounterNProgressBarData* CounterNProgressBarConfig::operator[](std::string_view key) const
{
    // A linear search; the first of several equal keys wins.
    const auto found = std::ranges::find(CounterNProgressBarDatas, key, &CounterNProgressBarData::Key);
    // The pointer leads into the vector, so it lasts only until the list is changed or reread.
    return found == CounterNProgressBarDatas.end() ? nullptr : &*found;
}

void CounterNProgressBarData::Read(engine::RecordReader& read)
{
    read("Key", Key);
    read("CounterColor", CounterColor);
    read("ProgressBarSprite", ProgressBarSprite);
    read("ProgressBarCompleteColor", ProgressBarCompleteColor);
}

void CounterNProgressBarConfig::Read(engine::RecordReader& read)
{
    read("CounterNProgressBarDatas", CounterNProgressBarDatas);
}

} // namespace game
