/*
 * Reads a UV rectangle, samples u values across it, and finds the bands of its pattern map. Read
 * fills the path that CalculatePatternBorders later loads, so it has to run first.
 */
#include "game/common/SimpleRect.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Record.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace game {

namespace {

using engine::Texture;

/// Null when there is none to read.
std::shared_ptr<Texture> LoadPatternMap(const std::string& path)
{
    // An empty path is a normal case and logs nothing; a failed load is logged and also gives
    // null.
    try {
        return path.empty() ? nullptr : engine::Assets::Load<Texture>(path);
    } catch (const engine::AssetError&) {
        engine::Log::Error("Provided pattern map {} isn't readable!", path);
        return nullptr;
    }
}

bool HasWhitePixel(const Texture& map, int row)
{
    for (int x = 0; x < map.Width(); ++x)
        if (map.Pixel(x, row) == engine::Color::White)
            return true;
    return false;
}

} // namespace

std::vector<float> SimpleRect::GetMapXArray(int countX, float stepX) const
{
    std::vector<float> map;
    // From 0 to 1 with countX 5 and stepX 0.25, this gives 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < countX; ++i)
        map.push_back(engine::Lerp(MinPoint.x, MaxPoint.x, float(i) * stepX));
    return map;
}

void SimpleRect::CalculatePatternBorders()
{
    // Cleared before the load, so a missing map leaves no stale bands.
    Patterns.clear();
    const std::shared_ptr<Texture> map = LoadPatternMap(PatternMap);
    if (!map)
        return;

    const auto height = float(map->Height());
    int firstRow = 0; // Of the band that is open.
    for (int row = 0; row < map->Height(); ++row) {
        if (HasWhitePixel(*map, row))
            continue;
        // A blank row closes the band below it. With height 8 and white in rows 2 to 4, row 5
        // stores v 0.25 to 0.5. Consecutive blank rows have firstRow equal to row and store
        // nothing.
        if (firstRow < row)
            Patterns.push_back({{0, float(firstRow) / height}, {0, float(row - 1) / height}});
        firstRow = row + 1;
    }
}

void SimpleRect::Read(engine::RecordReader& read)
{
    read("MinPoint", MinPoint);
    read("MaxPoint", MaxPoint);
    read("PatternMap", PatternMap);
    // Equal y values would make Ratio divide by zero.
    if (MaxPoint.x == MinPoint.x || MaxPoint.y == MinPoint.y)
        read.Fail("MaxPoint", "must differ from MinPoint on both axes");
}

} // namespace game
