#pragma once

#include "engine/core/Json.h"

namespace playtest {

/// Reads a script's line from left to right. Blanks separate words, double quotes hold one with blanks, and `#` starts
/// a comment. Each reader throws Failure, naming `what` it wanted.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsAtEnd() const { return _rest.empty(); }
    std::string Word(std::string_view what);
    /// Takes the next word only if it is `word`.
    bool Accept(std::string_view word);
    bool IsNumberNext() const;
    double Number(std::string_view what);
    /// A number from 0 up.
    double Seconds();
    /// One JSON value, which may hold blanks.
    engine::Json Value();
    /// Fails when something is left.
    void End() const;

private:
    void Skip(std::size_t count);

    std::string_view _rest;
};

} // namespace playtest
