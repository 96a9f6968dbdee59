#pragma once

#include <string>

namespace game::StringEx {

/// The compact count of the currency counters: 999, 1.23K, 12.3K, 123K, 1.00KK.
std::string Kilo(int num);

} // namespace game::StringEx
