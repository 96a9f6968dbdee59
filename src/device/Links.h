#pragma once

#include <string>
#include <string_view>

namespace device {

/// Opens links in the system's browser.
class Links {
public:
    /// Journals the link and, once a browser is set, hands it over as a single argument, never through a shell.
    /// Anything but an http or https address is refused with a warning.
    static bool Open(const std::string& url);
    /// The program that opens links. None is set in tests and playtests.
    static void SetBrowser(std::string program);

    /// Percent-encodes everything but unreserved characters, for a value in a query.
    static std::string Escape(std::string_view value);
};

} // namespace device
