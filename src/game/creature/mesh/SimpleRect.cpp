/*
 * Spreads u values evenly over the rectangle's width and reads its corners from a record.
 */
#include "game/creature/mesh/SimpleRect.h"

#include "engine/assets/Record.h"

namespace game {

std::vector<float> SimpleRect::GetMapXArray(int countX, float stepX) const
{
    std::vector<float> map;
    for (int i = 0; i < countX; ++i)
        map.push_back(engine::Lerp(MinPoint.x, MaxPoint.x, float(i) * stepX));
    return map;
}

void SimpleRect::Read(engine::RecordReader& read)
{
    read("MinPoint", MinPoint);
    read("MaxPoint", MaxPoint);
    // Ratio divides by the height, so equal y values must not get through.
    if (MaxPoint.x == MinPoint.x || MaxPoint.y == MinPoint.y)
        read.Fail("MaxPoint", "must differ from MinPoint on both axes");
}

} // namespace game
