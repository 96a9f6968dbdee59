#pragma once

#include "sdk/core/Value.h"

#include <stdexcept>

namespace sdk {

class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The JSON text of analytics payloads, and a lenient reader for the way back.
class JsonUtility {
public:
    /// Without blanks and in printable ASCII. NaN and infinity are written as null.
    static std::string Serialize(const Value& value);
    /// The first value in `json`, or null where its structure is broken. Commas between elements are optional, and
    /// numbers are int or float. Throws JsonParseError on a number that is neither, and on text that ends too soon.
    static Value Deserialize(std::string_view json);
};

} // namespace sdk
