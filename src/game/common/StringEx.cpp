#include "game/common/StringEx.h"

#include <fmt/format.h>

namespace game::StringEx {

std::string Kilo(int num)
{
    // Halves round away from zero, in integers: as a double, 1.005 lies just below its half.
    if (num >= 100000)
        return Kilo(num / 1000) + "K";
    if (num >= 10000) {
        const int tenths = (num + 50) / 100;
        return tenths % 10 == 0 ? fmt::format("{}K", tenths / 10) : fmt::format("{}.{}K", tenths / 10, tenths % 10);
    }
    if (num >= 1000) {
        const int hundredths = (num + 5) / 10;
        return fmt::format("{}.{:02}K", hundredths / 100, hundredths % 100);
    }
    // Only a negative count is long enough to be grouped, and a group never starts right after its sign.
    std::string text = std::to_string(num);
    for (auto position = std::ssize(text) - 3; position > 1; position -= 3)
        text.insert(text.begin() + position, '.');
    return text;
}

} // namespace game::StringEx
