/*
 * Reads the text of an enumerator list into pairs of name and value, and looks them up both ways.
 * Searches run in declaration order, so the first of several members with one value gives the
 * name. The names are views into the definition, which must outlive the table.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine::detail {

namespace {

std::string_view Trim(std::string_view text)
{
    // For blanks alone the second search finds nothing, and npos + 1 wraps to a length of zero.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumTable::EnumTable(std::string_view definition)
{
    for (int value = 0; !Trim(definition).empty(); ++value) {
        const std::string_view member = definition.substr(0, definition.find(','));
        definition.remove_prefix(std::min(member.size() + 1, definition.size()));

        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = Trim(member.substr(equals + 1));
            // Writes into the loop's counter, so members after `A = 4` go on from 5. Stopping
            // early, as at the x of `0x10`, is an error.
            if (std::from_chars(number.begin(), number.end(), value).ptr != number.end())
                throw std::logic_error("ENGINE_ENUM takes decimal values only: " + std::string(member));
        }
        members.emplace_back(Trim(member.substr(0, equals)), value);
    }
}

std::string EnumTable::NameOf(int value) const
{
    const auto member = std::ranges::find(members, value, &std::pair<std::string_view, int>::second);
    return member != members.end() ? std::string(member->first) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(members, name, &std::pair<std::string_view, int>::first);
    return member != members.end() ? std::optional(member->second) : std::nullopt;
}

} // namespace engine::detail
