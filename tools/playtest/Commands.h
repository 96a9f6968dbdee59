#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace playtest {

/// Carries out one command and returns what its answer holds beside "ok". Throws when it fails.
engine::Json Execute(Session& session, Words& words);

} // namespace playtest
