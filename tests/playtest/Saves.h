#pragma once

// Prepared saves, as driver commands, and the trips that tests take through the game.

#include "playtest/Driver.h"

namespace test {

constexpr char FRESH_SAVE[] = "";

/// The arena has just opened, and there are coins for a few things.
constexpr char MIDDLE_SAVE[] = R"(
    pref HalvorenGDPR 1
    pref CurrenLevelIndex 6
    pref Coins 1500
    pref LengthLevel 2)";

/// Both modes are in their loops, and the player is rich.
constexpr char LATE_SAVE[] = R"(
    pref HalvorenGDPR 1
    pref CurrenLevelIndex 43
    pref CrusherCurrenLevelIndex 6
    pref Coins 250000
    pref CrusherCoins 40000
    pref LengthLevel 40
    pref InComeLevel 20
    pref DamageUpgradesCount 8
    pref UpgradeLevel_Capacity 4
    pref BonesSoldCount 30
    pref IsEnterMetaTutorialShowed 1
    pref IsCrusherTutorialLabelShowed 1
    pref IsUpgradesTutorialShowed 1
    pref IsBackToCoreTutorialShowed 1
    pref IsFirstCrusherChestOpened 1)";

constexpr char PLAY_LEVEL[] = "autoplay\nsettle";
constexpr char ENTER_ARENA[] = "tap Arena\nuntil scene Tessivol\nsettle";
constexpr char LEAVE_ARENA[] = "tap Run\nuntil scene Game\nsettle";

inline bool Holds(Driver& game, std::string_view condition)
{
    return game.Try(fmt::format("expect {}", condition))["ok"].AsBool();
}

/// From wherever the game rests to the running mode's menu. The arena's tutorial lets go after two sales.
inline void ReturnToRun(Driver& game)
{
    if (!Holds(game, "scene Tessivol"))
        return;
    for (int sales = 0; sales < 3 && !Holds(game, "button Run"); ++sales)
        game.Play("walk prey\nwalk sell\nwait 3\nsettle");
    game.Play(LEAVE_ARENA);
}

} // namespace test
