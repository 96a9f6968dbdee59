#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Runs a script file, or standard input for "-", answering each command on standard output. Returns the exit code.
/// Every launch needs a process of its own, so the part before each `restart` runs in a child.
int RunScript(const std::string& script, Options options);

} // namespace playtest
