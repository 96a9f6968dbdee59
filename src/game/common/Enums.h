#pragma once

// The enumerations that the whole game shares.

#include "engine/core/Enum.h"

namespace game {

/// The two modes: the running levels and the crusher arena.
ENGINE_ENUM(GameType, Marovane, Tessivol);

/// A member's name is the preference key of its balance.
ENGINE_ENUM(CurrencyType, Coins, Bones, CrusherCoins, Eggs);

/// A member's name is part of the preference key of its level.
ENGINE_ENUM(CrusherUpgrades, Speed, Capacity, RecoveryRate);

/// The physics layers.
ENGINE_ENUM(LayerType, Default = 0, Snake = 6, InteractiveItems = 7, Obstacles = 8, SnakePart = 9, Ground = 10,
            Food = 11, Holes = 12, SnakePreview = 13, Weapon = 14, StickmanEnemy = 15);

/// What precedes an interstitial: nothing, a countdown or a splash.
ENGINE_ENUM(WarningPanelType, None, TimerPanel, SplashScreen);

/// Whether showing a panel hides the one that was current.
enum class PreviousPanel { Keep, Hide };

/// The places of the game that ask for a haptic.
ENGINE_ENUM(VibrationPlaceType, None, Blobs, ObstaclesHit, UIMoney, LevelChestMoney, SnakeSlice, Drown, FinishColumns,
            Upgrade, EatEnemySnake, Gates, Hat, StarClick);

} // namespace game
