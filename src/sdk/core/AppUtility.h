#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// Reads what other libraries have left in the platform's preference store, such as the consent strings.
class AppUtility {
public:
    /// Empty when absent.
    std::string GetCachedStringValue(std::string_view key) const;
    int GetCachedIntValue(std::string_view key, int defaultValue = 0) const;
    /// Ends the process abnormally, to try out crash reporting.
    [[noreturn]] void ForceCrash(std::string_view message) const;
};

} // namespace sdk
