#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace playtest {

using Condition = std::function<bool()>;

/// Reads one condition of `until` or `expect`, with its `not`.
Condition ReadCondition(Session& session, Words& words);

/// The record that `state` answers with.
engine::Json DescribeState(const Session& session);

} // namespace playtest
