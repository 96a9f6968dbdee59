#pragma once

#include "sdk/core/Value.h"

#include <functional>
#include <optional>

namespace sdk {

/// How a game reports its progress and economy to every analytics vendor that has started. Without the analytics
/// module the reports do nothing.
class CommonEvents {
public:
    static void NotifyLevelStart(int level, const std::string& levelId, const Parameters& data = {});
    static void NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data = {});
    /// `completed` is false for a loss.
    static void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                     const Parameters& data = {});
    static void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = {},
                               const Parameters& parameters = {});
    static void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                 std::optional<int> levelNumber = {}, const Parameters& parameters = {});

    // The figures of the next heartbeat. Blank names are ignored, and so are incomes and expenses of 0 or less.

    /// `getter` is asked at each heartbeat. Throws std::invalid_argument when `name` already has one.
    static void AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter);
    static void AddCurrencyIncome(const std::string& name, float value);
    static void AddCurrencyExpense(const std::string& name, float value);
    static void SetGameSpecificAction(const std::string& name, int count = 1);
};

// The SDK's named values: `CurrencyNamePresets::Coins`.
// NOLINTBEGIN(readability-identifier-naming)
namespace CurrencyNamePresets {
inline constexpr const char* Coins = "coins";
inline constexpr const char* Dollars = "dollars";
inline constexpr const char* Diamonds = "diamonds";
inline constexpr const char* Banknotes = "banknotes";
inline constexpr const char* Stars = "stars";
inline constexpr const char* Hammers = "hammers";
} // namespace CurrencyNamePresets

namespace ScreenActionPresets {
inline constexpr const char* Close = "close";
inline constexpr const char* Store = "store";
inline constexpr const char* Meta = "meta";
inline constexpr const char* Settings = "settings";
inline constexpr const char* Claim = "claim";
inline constexpr const char* Continue = "continue";
inline constexpr const char* GetMoney = "get_money";
inline constexpr const char* GetRewarded = "get_rewarded";
inline constexpr const char* LoseIt = "lose_it";
inline constexpr const char* Open = "open";
inline constexpr const char* OpenZone = "open_zone";
inline constexpr const char* ScrollPages = "scroll_pages";
inline constexpr const char* SelectWeapon = "select_weapon";
inline constexpr const char* TryAgain = "try_again";
inline constexpr const char* VibrationOn = "vibration_on";
inline constexpr const char* VibrationOff = "vibration_off";
} // namespace ScreenActionPresets
// NOLINTEND(readability-identifier-naming)

} // namespace sdk
