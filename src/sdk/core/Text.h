#pragma once

// Small operations on UTF-8 text, the same in every locale.

#include "engine/core/Time.h"

#include <string>
#include <string_view>

namespace sdk {

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Changes ASCII letters only.
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool LessIgnoringCase(std::string_view a, std::string_view b);

/// As in "2024-03-09 07:05:00".
std::string DateTimeText(engine::Clock::LocalTime time);

// Whatever is malformed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

} // namespace sdk
