#pragma once

// What the driver reads from the running game. It only looks: everything it does goes through the finger.

#include "engine/core/Json.h"

namespace playtest {

/// The kinds of the panels that are showing, the current one first.
std::vector<std::string> VisiblePanels();
std::vector<std::string> VisiblePopups();
/// "interstitial", "rewarded", or empty.
std::string FullScreenAd();
bool IsBannerShowing();

/// The state record, less what Session::Report adds.
engine::Json DescribeGame();
/// One line on what is on the screen, for a failure's message.
std::string DescribeScreen();

} // namespace playtest
