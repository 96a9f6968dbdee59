#pragma once

// The commands that play by themselves, with the finger alone. Each throws Failure when it cannot reach its end.

#include "playtest/Session.h"

namespace playtest {

/// Plays a running level, from the menu or the track, until the finish line is crossed or the level is lost.
void AutoplayRun(Session& session, bool playsToLose);
/// Whether a running level is under way, short of its finish line.
bool IsOnTrack();
/// Eats and sells until the arena is cleared.
void AutoplayArena(Session& session);
/// Steers the arena's creature to "sell", "upgrades", "next" or a "chest", or after "prey" until it is full.
void WalkArena(Session& session, std::string_view place);
/// The same to a point [x, z].
void WalkArena(Session& session, engine::Vector2 point);
/// Taps through whatever is up, declining rewarded ads, until a mode's main menu or the arena rests. If it `isBuying`,
/// it buys every upgrade of the running mode that the coins allow, and then whatever the rest pays for in the shop.
/// A level that is under way is played to its end.
void Settle(Session& session, bool isBuying = false);
/// Seeded random taps, drags, pauses and network changes. It leaves the network as it found it.
void Monkey(Session& session, double seconds);

} // namespace playtest
