/*
 * Holds the fixed strings by which code asks for configs, prefabs and scenes, stores preferences,
 * and labels ads, effects and analytics. The nested namespace is part of a constant's identity, so
 * the same short name can stand in two groups. `inline` gives the program one array per constant,
 * however many sources include this header. The constants are char arrays, so `==` between two of
 * them compares addresses; wrap one side in std::string_view to compare the text.
 */
#pragma once

/// The game's shared strings. Saves, asset files and dashboards rely on the exact values, misspellings included.
namespace game::Constants {

namespace Paths::Configs {
// The paths are relative and carry no file extension. The two finish configs sit one folder
// deeper, under Rewards.
inline constexpr char SCREENS_CONFIG[] = "Configs/ScreensConfig";
inline constexpr char GAME_CONFIG[] = "Configs/GameConfig";
inline constexpr char UPGRADES_CONFIG[] = "Configs/UpgradesConfig";
inline constexpr char CRUSHER_UPGRADES_CONFIG[] = "Configs/CrusherUpgradesConfig";
inline constexpr char EFFECTS_CONFIG[] = "Configs/EffectsConfig";
inline constexpr char COUNTER_N_PROGRESSBAR_CONFIG[] = "Configs/CounterNProgressBarConfig";
inline constexpr char CRUSHER_ENEMIES_CONFIG[] = "Configs/CrusherEnemiesConfig";
// The text says AssetLinks where the name says ASSETS, so build no path from a constant's name.
inline constexpr char CRUSHER_ASSETS_CONFIG[] = "Configs/CrusherAssetLinksConfig";
// The text leaves out the CHEST of the name.
inline constexpr char FINISH_CHEST_REWARDS_CONFIG[] = "Configs/Rewards/FinishRewardsConfig";
inline constexpr char FINISH_SLOTS_CONFIG[] = "Configs/Rewards/FinishSlotsConfig";
inline constexpr char SHOP_CONFIG[] = "Configs/ShopConfig";
inline constexpr char REMOTE_CONFIG_DATA[] = "Configs/RemoteConfigData";
} // namespace Paths::Configs

namespace Paths::Game {
inline constexpr char SNAKE_PLAYER[] = "Prefabs/Game/Snake";
inline constexpr char CRUSHER_SNAKE_PLAYER[] = "Prefabs/Game/CrusherSnake";
// Unlike the path above, this one has no "Snake" in it.
inline constexpr char CRUSHER_SNAKE_SATELLITE[] = "Prefabs/Game/CrusherSatellite";
} // namespace Paths::Game

namespace Paths::Common {
// Name and text share no word here; a search for the prefab has to use TouchInputArea.
inline constexpr char INPUT_HANDLER[] = "Prefabs/Common/TouchInputArea";
inline constexpr char ANZU_BALLON[] = "Prefabs/Common/AnzuBallon";
inline constexpr char ANZU_BALLON_ON_FINISH[] = "Prefabs/Common/AnzuBallonOnFinish";
} // namespace Paths::Common

namespace Scenes {
// The same word as the GameType member of the crusher arena. The other mode has no such match: its
// member is Marovane, while GAME below is plain "Game".
inline constexpr char CRUSHER[] = "Tessivol";
inline constexpr char GAME[] = "Game";
} // namespace Scenes

namespace Keys {
// The _KEY suffix belongs to the constant only; the text ends before it.
inline constexpr char CRUSHER_LEVEL_STATUS_KEY[] = "CRUSHER_LEVEL_STATUS";
inline constexpr char CRUSHER_UNOPENED_CHESTS_KEY[] = "CRUSHER_UNOPENED_CHESTS";
} // namespace Keys

namespace Text::UI {
inline constexpr char FREE[] = "FREE";
}

namespace AdsPlacement {
inline constexpr char COMPLETE_LEVEL[] = "complete_level";
}

namespace Placements::Inter {
inline constexpr char COMPLETE_CHEST[] = "complete_chest";
inline constexpr char META_SELL_LEAVE[] = "meta_sell_leave";
inline constexpr char META_UPGRADE_LEAVE[] = "meta_upgrade_leave";
inline constexpr char META_COMPLETE_LEVEL[] = "meta_complete_level";
inline constexpr char META_BASE_COMEBACK[] = "meta_base_comeback";
inline constexpr char COMPLETE_PANEL[] = "complete_panel";
inline constexpr char RESTART_GAME[] = "restart_game";
// The one interstitial text that ends in "_placement".
inline constexpr char APP_OPEN[] = "app_open_placement";
} // namespace Placements::Inter

namespace Placements::Rewarded {
inline constexpr char META_SNAKECOUNT_UPGRADE[] = "meta_snakecount_upgrade";
inline constexpr char META_SPEED_UPGRADE[] = "meta_speed_upgrade";
inline constexpr char META_REGENERATIONTIME_UPGRADE[] = "meta_regenerationtime_upgrade";
// Begins with the whole text of Inter::COMPLETE_CHEST, so a prefix test would take one for the
// other. Compare complete strings.
inline constexpr char COMPLETE_CHEST_REWARD[] = "complete_chest_reward";
inline constexpr char META_DOUBLE_CHEST_REWARD[] = "meta_double_chest_reward";
} // namespace Placements::Rewarded

/// The keys of EffectsConfig.
namespace Effects {
inline constexpr char BULLET_TRAIL[] = "bullet_trail";
inline constexpr char BULLET_EXPLOSION[] = "bullet_explosion";
inline constexpr char EAT_BLUE_SPLASH[] = "eat_blue_splash";
inline constexpr char PLUS_ONE[] = "plus_one";
inline constexpr char EAT_GREEN_SNAKE[] = "eat_green_snake";
inline constexpr char GOOD_SELECTION[] = "good_selection";
inline constexpr char HIT[] = "hit";
inline constexpr char GET_HAT[] = "get_hat";
inline constexpr char GATE_PASS[] = "gate_pass";
inline constexpr char BAD_SELECTION[] = "bad_selection";
inline constexpr char HEAD_STARS[] = "head_stars";
inline constexpr char MONEY_BLAST[] = "money_blast";
inline constexpr char FINISH_CONFETTI[] = "finish_confetti";
// The three eat_enemy texts have "splash" before the size, which their names omit and the
// appear_enemy texts lack. Swapping the verb therefore gives no valid key: "appear_enemy_small"
// has no counterpart "eat_enemy_small".
inline constexpr char EAT_ENEMY_SMALL[] = "eat_enemy_splash_small";
inline constexpr char EAT_ENEMY_MEDIUM[] = "eat_enemy_splash_medium";
inline constexpr char EAT_ENEMY_BIG[] = "eat_enemy_splash_big";
inline constexpr char APPEAR_ENEMY_SMALL[] = "appear_enemy_small";
inline constexpr char APPEAR_ENEMY_MEDIUM[] = "appear_enemy_medium";
inline constexpr char APPEAR_ENEMY_BIG[] = "appear_enemy_big";
inline constexpr char SELL_BONE[] = "sell_bone";
inline constexpr char HOUSE_DESTROY[] = "house_destroy";
} // namespace Effects

namespace AnalyticsEvents {
inline constexpr char META_START_LEVEL[] = "meta_start_level";
// The same text as Placements::Inter::META_COMPLETE_LEVEL, but a separate constant: changing one
// leaves the other as it was.
inline constexpr char META_COMPLETE_LEVEL[] = "meta_complete_level";
inline constexpr char MONSTER_ACHIEVED[] = "monster_achieved";
inline constexpr char CHEST_OPEN[] = "chest_open";
inline constexpr char NOTIFICATION_CLICK[] = "notification_click";
inline constexpr char LEVEL_LOAD_FAILED[] = "level_load_failed";
} // namespace AnalyticsEvents

namespace AnalyticsParameters {
inline constexpr char SLOT_CLICK[] = "slot_click";
inline constexpr char LEVEL_INDEX[] = "level_index";
} // namespace AnalyticsParameters

namespace AnalyticsValues {
// Slots count from 1, so a zero-based index needs 1 added: index 0 is "slot_1".
inline constexpr char SLOT_1[] = "slot_1";
inline constexpr char SLOT_2[] = "slot_2";
inline constexpr char SLOT_3[] = "slot_3";
} // namespace AnalyticsValues

} // namespace game::Constants
