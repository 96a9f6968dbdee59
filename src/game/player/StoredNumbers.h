#pragma once

// Whole numbers of the save, read so that a damaged one cannot drive the game's arithmetic out of range. What is
// stored stays as it is until the game next writes it.

#include "engine/storage/Preferences.h"

#include <algorithm>

namespace game {

/// Beyond anything that play reaches, with room to add and multiply.
constexpr int MAX_STORED_COUNT = 1'000'000;
constexpr int MAX_BALANCE = 1'000'000'000;

/// A counter or an index. It is never negative, unless its `fallback` for "none" is.
inline int LoadCount(std::string_view key, int fallback = 0)
{
    return std::clamp(engine::Preferences::GetInt(key, fallback), std::min(fallback, 0), MAX_STORED_COUNT);
}

inline int LoadBalance(std::string_view key)
{
    return std::clamp(engine::Preferences::GetInt(key), 0, MAX_BALANCE);
}

/// Earnings stop at MAX_BALANCE.
inline int AddToBalance(int balance, int amount)
{
    return balance + std::min(amount, MAX_BALANCE - balance);
}

} // namespace game
