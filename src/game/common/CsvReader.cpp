#include "game/common/CsvReader.h"

namespace game::CsvReader {

namespace {

constexpr std::size_t NONE = std::string_view::npos;

/// Where the quoted run at the start of `text` closes. A run is never empty, and one that is left open closes at its
/// last doubled quote.
std::size_t FindClosingQuote(std::string_view text)
{
    if (text.front() != '"')
        return NONE;
    std::size_t closing = NONE;
    for (std::size_t at = text.find('"', 1); at != NONE; at = text.find('"', at + 2)) {
        if (at > 1)
            closing = at;
        if (!text.substr(at + 1).starts_with('"'))
            break;
    }
    return closing;
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> cells;
    while (!line.empty()) {
        if (const std::size_t closing = FindClosingQuote(line); closing != NONE) {
            cells.emplace_back(line.substr(1, closing - 1));
            line.remove_prefix(closing + 1);
            if (line.starts_with(','))
                line.remove_prefix(1);
        } else {
            cells.emplace_back(line.substr(0, line.find_first_of("\r\n")));
            line.remove_prefix(std::max<std::size_t>(cells.back().size(), 1));
        }
    }
    return cells;
}

} // namespace game::CsvReader
