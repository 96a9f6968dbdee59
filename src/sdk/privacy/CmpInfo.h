#pragma once

#include <string>

namespace sdk {

/// One answered consent form, for analytics.
struct CmpInfo {
    std::string TcfString;
    std::string AdditionalConsents;
    int Num = 0;    ///< Counts this installation's forms, from 1.
    float Time = 0; ///< The real seconds for which the form was open.
};
using ICmpInfo = const CmpInfo;

} // namespace sdk
