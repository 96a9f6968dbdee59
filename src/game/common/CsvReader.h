#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::CsvReader {

/// Splits a text into cells. A cell is a double-quoted run, in which doubled quotes stay doubled, or else the rest of
/// its line, commas included. Each line-break character gives an empty cell.
std::vector<std::string> SplitCsvLine(std::string_view line);

} // namespace game::CsvReader
