/*
 * Keeps the player's progress in the preference store under string keys, with Load and Store
 * choosing the conversion by type. Most getters and setters come from a macro that takes the
 * member's name as the key; those with another key or a special rule are written out. A setter
 * either saves at once or leaves its value for a later save. Methods that raise an event store
 * first, so a listener that reads the value back gets the new one. As a component, the class also
 * moves the level from which the regeneration popup's delay is counted, on entering the arena and
 * on quitting.
 */
#include "game/player/TinyPlayerData.h"

#include "device/DeviceInfo.h"
#include "engine/storage/Preferences.h"
#include "game/common/Constants.h"
#include "game/hub/SceneMangerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherLevelStatus.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/StoredNumbers.h"

#include <numeric>

namespace game {

using engine::Preferences;

namespace {

// The fallback for both the creature and the skin, so both getters name something before a first
// choice is made.
constexpr char DEFAULT_SKIN[] = "Snake 1";
// Progress is found again only by these exact strings, odd spelling included. Correcting one would
// make the value already stored under it read as unset.
constexpr char LEVEL_INDEX_KEY[] = "CurrenLevelIndex";
constexpr char LAST_POPUP_LEVEL_KEY[] = "LastLevelPopupShowed";
constexpr char BONES_SOLD_KEY[] = "BonesSoldCount";
constexpr char NOTIFICATION_SESSION_KEY[] = "SessionId";
constexpr char LAUNCH_SESSION_KEY[] = "SessionID";
constexpr char INVALID_PURCHASES_KEY[] = "PurchasesJSON_Invalid";
constexpr char CURRENT_HAT_INDEX_KEY[] = "CURRENT_HAT_INDEX_KEY";
constexpr char CRUSHER_LEVEL_INDEX_KEY[] = "CrusherCurrenLevelIndex";
constexpr char INTERSTITIAL_COUNT_KEY[] = "interstitial_count";
constexpr char INTERSTITIAL_DATE_KEY[] = "interstitial_activation_time";

/// Whether a write reaches the disk at this step's end, or with the next one that does.
enum class Flush { Now, Later };

// Strings travel as views, numbers and flags by value. T cannot be deduced through this alias, so
// every call has to name its type, as in Store<int>.
template<class T>
using Argument = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

// A bool is kept as an integer: its fallback becomes 0 or 1, and a stored value other than 0 reads
// as true.
template<class T>
T Load(std::string_view key, Argument<T> fallback)
{
    // Must be `if constexpr`: only the branch for T is compiled, and a string fallback would not
    // fit the integer calls.
    if constexpr (std::is_same_v<T, std::string>)
        return Preferences::GetString(key, fallback);
    else if constexpr (std::is_same_v<T, bool>)
        return Preferences::GetInt(key, fallback) != 0;
    else
        return LoadCount(key, fallback);
}

template<class T>
void Store(std::string_view key, Argument<T> value, Flush flush)
{
    if constexpr (std::is_same_v<T, std::string>)
        Preferences::SetString(key, value);
    else
        Preferences::SetInt(key, value);
    if (flush == Flush::Now)
        Preferences::Save();
}

// Gives each level a flag of its own: level 3 is kept under "IsTutorialCompleted_3".
std::string TutorialKey(int levelIndex)
{
    return "IsTutorialCompleted_" + std::to_string(levelIndex);
}

} // namespace

// The getter and setter of a value whose key is its name.
#define STORED_VALUE(Type, Name, fallback, flush)                                                                      \
    Type TinyPlayerData::Name()                                                                                        \
    {                                                                                                                  \
        return Load<Type>(#Name, fallback);                                                                            \
    }                                                                                                                  \
    void TinyPlayerData::Set##Name(Argument<Type> value)                                                               \
    {                                                                                                                  \
        Store<Type>(#Name, value, flush);                                                                              \
    }

// The name is both the method's and the key's: GiftID yields GiftID() and SetGiftID(), which use
// the key "GiftID". Renaming an entry therefore abandons what players have stored under the old
// name. The third argument is the fallback handed to Load, and the last decides whether the setter
// saves.
STORED_VALUE(int, HatsPurchaseCounter, 0, Flush::Now)
STORED_VALUE(int, CreaturesPurchaseCounter, 0, Flush::Now)
STORED_VALUE(int, SkinsPurchaseCounter, 0, Flush::Now)
STORED_VALUE(int, LengthLevel, 0, Flush::Now)
STORED_VALUE(int, InComeLevel, 0, Flush::Now)
STORED_VALUE(int, DamageUpgradesCount, 1, Flush::Later)
STORED_VALUE(int, ProjectilesBirfucationUpgradesCount, 1, Flush::Later)
STORED_VALUE(int, AdditionalTerm, 0, Flush::Now)
STORED_VALUE(int, CurrentStyleID, 0, Flush::Now)
STORED_VALUE(int, LevelLeftToNextStyle, 5, Flush::Now)
STORED_VALUE(int, LastFinishPillarIndex, 0, Flush::Later)
STORED_VALUE(int, FinishCompleteCounter, 0, Flush::Later)
STORED_VALUE(int, DelayMenRegeneratedPopupShowInLevels, 0, Flush::Now)
STORED_VALUE(int, LastCompletedMetaLevel, -1, Flush::Later)
STORED_VALUE(int, RateUsRate, 0, Flush::Later)
STORED_VALUE(int, RateUsShowCount, 0, Flush::Later)
STORED_VALUE(int, NotificationShowCounter, 0, Flush::Now)
STORED_VALUE(int, NotificationRequestStatus, -1, Flush::Now)
STORED_VALUE(bool, IsUpgradesTutorialShowed, false, Flush::Now)
STORED_VALUE(bool, CanShowUpgradesTutorial, false, Flush::Now)
STORED_VALUE(bool, IsBackToCoreTutorialShowed, false, Flush::Now)
STORED_VALUE(bool, IsCrusherTutorialLabelShowed, false, Flush::Now)
STORED_VALUE(bool, IsEnterMetaTutorialShowed, false, Flush::Now)
STORED_VALUE(bool, IsFirstCrusherChestOpened, false, Flush::Now)
STORED_VALUE(bool, IsRateUsShowed, false, Flush::Now)
STORED_VALUE(bool, IsFirstSession, true, Flush::Now)
STORED_VALUE(std::string, SelectedCreatureName, DEFAULT_SKIN, Flush::Now)
STORED_VALUE(std::string, SelectedSkinName, DEFAULT_SKIN, Flush::Now)
STORED_VALUE(std::string, SelectedHatName, "", Flush::Now)
STORED_VALUE(std::string, PurchasesJSON, "", Flush::Now)
STORED_VALUE(int, GiftID, 0, Flush::Now)
STORED_VALUE(int, GiftProgress, 0, Flush::Now)

#undef STORED_VALUE

int TinyPlayerData::Coins()
{
    return GetCurrency(CurrencyType::Coins);
}

// Raises no event. Code that shows the balance hears of a change only through AddCoins, or through
// SetCurrency when it announces.
void TinyPlayerData::SetCoins(int value)
{
    SetCurrency(CurrencyType::Coins, value, CurrencyNotice::Silent);
}

// The event carries the balance as read back from the store, not the plain sum.
// OnAnyCurrencyChanged stays quiet here, because SetCoins stores silently.
void TinyPlayerData::AddCoins(int amount)
{
    SetCoins(AddToBalance(Coins(), amount));
    OnCurrencyChanged.Raise(Coins());
}

// The enumerator's name is the key, so renaming a currency would lose its stored balance.
int TinyPlayerData::GetCurrency(CurrencyType type)
{
    // Bones are multiplied by their price.
    return type == CurrencyType::Bones ? LoadCount(engine::NameOf(type)) : LoadBalance(engine::NameOf(type));
}

// Stores `value` as given, without a range check, and the event passes on that same number.
void TinyPlayerData::SetCurrency(CurrencyType type, int value, CurrencyNotice notice)
{
    Store<int>(engine::NameOf(type), value, Flush::Now);
    if (notice == CurrencyNotice::Announced)
        OnAnyCurrencyChanged.Raise(type, value);
}

// Adding coins this way does not raise OnCurrencyChanged, even when announced; AddCoins is the
// call that does.
void TinyPlayerData::AddCurrency(CurrencyType type, int amount, CurrencyNotice notice)
{
    SetCurrency(type, AddToBalance(GetCurrency(type), amount), notice);
}

void TinyPlayerData::SetInvalidPurchasesJSON(std::string_view value)
{
    Store<std::string>(INVALID_PURCHASES_KEY, value, Flush::Later);
}

// Reads the store directly, without Load's treatment of counts, so a caller has to check the index
// before using it to pick a hat.
int TinyPlayerData::CurrentHatIndex()
{
    return Preferences::GetInt(CURRENT_HAT_INDEX_KEY);
}

void TinyPlayerData::SetCurrentHatIndex(int value)
{
    Store<int>(CURRENT_HAT_INDEX_KEY, value, Flush::Later);
}

// Asks for the key because the name cannot tell: SelectedCreatureName returns DEFAULT_SKIN when
// nothing was chosen. The literal has to match the key that the macro makes from that getter's
// name.
bool TinyPlayerData::IsCreatureExist()
{
    return Preferences::HasKey("SelectedCreatureName");
}

// The setter has saved the level before the event goes out, and listeners get the level as read
// back: the first upgrade, from 0, raises 1.
void TinyPlayerData::UpgradeLength()
{
    SetLengthLevel(LengthLevel() + 1);
    OnLengthUpgraded.Raise(LengthLevel());
}

void TinyPlayerData::UpgradeIncome()
{
    SetInComeLevel(InComeLevel() + 1);
    OnIncomeUpgraded.Raise(InComeLevel());
}

int TinyPlayerData::GetLevel(CrusherUpgrades upgrade)
{
    return CrusherUpgradesConfig::RequireSetting(upgrade).CurrentLevel();
}

// The event names only the upgrade, so listeners fetch the level through GetLevel. It is raised
// even if the level stays the same.
void TinyPlayerData::SetLevel(CrusherUpgrades upgrade, int value)
{
    CrusherUpgradesConfig::RequireSetting(upgrade).SetCurrentLevel(value);
    OnCrusherUpgraded.Raise(upgrade);
}

// Counts from the capped level that GetLevel returns, not from the stored one.
void TinyPlayerData::AddLevel(CrusherUpgrades upgrade, int amount)
{
    SetLevel(upgrade, GetLevel(upgrade) + amount);
}

// Built from the enumerator's name, so renaming an upgrade would cut it off from its stored level.
std::string TinyPlayerData::UpgradeLevelKey(CrusherUpgrades upgrade)
{
    return "UpgradeLevel_" + engine::NameOf(upgrade);
}

int TinyPlayerData::StoredUpgradeLevel(CrusherUpgrades upgrade)
{
    return Load<int>(UpgradeLevelKey(upgrade), 0);
}

// Raises no event; SetLevel is the way to change a level and have listeners told.
void TinyPlayerData::SetStoredUpgradeLevel(CrusherUpgrades upgrade, int value)
{
    Store<int>(UpgradeLevelKey(upgrade), value, Flush::Now);
}

// With 12 stored and 2 skipped slots, the level index is 14.
int TinyPlayerData::CurrentLevelIndex()
{
    return Load<int>(LEVEL_INDEX_KEY, 0) + AdditionalTerm();
}

// Never pass CurrentLevelIndex() straight back in: with 12 stored and a term of 2 it would store
// 14, and the next read would give 16. Take AdditionalTerm off first.
void TinyPlayerData::SetCurrentLevelIndex(int value)
{
    Store<int>(LEVEL_INDEX_KEY, value, Flush::Now);
}

bool TinyPlayerData::GetTutorialLevelComplete(int levelIndex)
{
    return Load<bool>(TutorialKey(levelIndex), false);
}

void TinyPlayerData::SetTutorialLevelComplete(int levelIndex, bool isComplete)
{
    Store<bool>(TutorialKey(levelIndex), isComplete, Flush::Now);
}

int TinyPlayerData::CrusherLevelIndex()
{
    return Load<int>(CRUSHER_LEVEL_INDEX_KEY, 0);
}

void TinyPlayerData::SetCrusherLevelIndex(int value)
{
    Store<int>(CRUSHER_LEVEL_INDEX_KEY, value, Flush::Now);
}

std::string TinyPlayerData::CrusherLevelStatusJSON()
{
    return Preferences::GetString(Constants::Keys::CRUSHER_LEVEL_STATUS_KEY);
}

void TinyPlayerData::SetCrusherLevelStatusJSON(std::string_view value)
{
    Store<std::string>(Constants::Keys::CRUSHER_LEVEL_STATUS_KEY, value, Flush::Later);
}

std::string TinyPlayerData::CrusherUnopenedChestsJSON()
{
    return Preferences::GetString(Constants::Keys::CRUSHER_UNOPENED_CHESTS_KEY);
}

void TinyPlayerData::SetCrusherUnopenedChestsJSON(std::string_view value)
{
    if (value.empty())
        Preferences::DeleteKey(Constants::Keys::CRUSHER_UNOPENED_CHESTS_KEY);
    else
        Preferences::SetString(Constants::Keys::CRUSHER_UNOPENED_CHESTS_KEY, value);
    // Saves the store as a whole, so values written with Flush::Later, such as the level status,
    // reach the disk here too.
    Preferences::Save();
}

int TinyPlayerData::BonesSoldCount()
{
    return Load<int>(BONES_SOLD_KEY, 0);
}

// Raises the event on every call, even when the count is unchanged.
void TinyPlayerData::SetBonesSoldCount(int value)
{
    Store<int>(BONES_SOLD_KEY, value, Flush::Now);
    OnBonesCountChanged.Raise(value);
}

// Read without Load, and clamped on both sides, so that a negative level stays negative.
int TinyPlayerData::LastLevelPopupShowed()
{
    // OnApplicationQuit may date it before the first level.
    return std::clamp(Preferences::GetInt(LAST_POPUP_LEVEL_KEY), -MAX_STORED_COUNT, MAX_STORED_COUNT);
}

void TinyPlayerData::SetLastLevelPopupShowed(int value)
{
    Store<int>(LAST_POPUP_LEVEL_KEY, value, Flush::Later);
}

// Each building counts as the part of its duration that has passed, at most 1, and the sum is
// divided by the number of buildings. With two buildings of 100 and 400 seconds, 200 seconds away
// give 1 + 0.5, so 0.75. A status that cannot be parsed, or that has no buildings or durations,
// gives 0.
float TinyPlayerData::GetPercentOfSpawnedEnemies()
{
    const std::optional<CrusherLevelStatus> status = CrusherLevelStatus::Parse(CrusherLevelStatusJSON());
    // Has to come first: front() below needs at least one duration, and the final division at
    // least one building.
    if (!status || status->BuildingStates.empty() || status->SpawnEnemiesDuration.empty())
        return 0;
    // Older saves may hold a negative time for a building with nothing left to fill.
    const bool isCleared = status->SpawnEnemiesDuration.front() <= 0 &&
                           std::accumulate(status->AliveCount.begin(), status->AliveCount.end(), 0.0) < 1;
    // Without this exit a cleared arena would look fully regrown, since a duration of 0 or less
    // counts as a full building in the loop below.
    if (isCleared)
        return 0;

    // The clock may have been set back. Whole buildings are added up before dividing, so that all full is exactly 1.
    const double elapsed =
        std::max(std::chrono::duration<double>(engine::Clock::LocalNow() - status->ExitTime).count(), 0.0);
    // `elapsed` is at least 0, so a duration of 0 or less takes the first branch and is never
    // divided by.
    double fullBuildings = 0;
    for (const float duration : status->SpawnEnemiesDuration)
        fullBuildings += elapsed >= duration ? 1 : elapsed / duration;
    // The divisor is the number of building states, not of durations. Should there be more
    // durations than buildings, the cap keeps the share at 1: three full durations over two
    // buildings would otherwise give 1.5.
    return static_cast<float>(std::min(fullBuildings / static_cast<double>(status->BuildingStates.size()), 1.0));
}

int TinyPlayerData::InterstitialCount()
{
    return Load<int>(INTERSTITIAL_COUNT_KEY, 0);
}

void TinyPlayerData::SetInterstitialCount(int value)
{
    Store<int>(INTERSTITIAL_COUNT_KEY, value, Flush::Now);
}

std::string TinyPlayerData::InterstitialActivationDate(std::string_view fallback)
{
    return Load<std::string>(INTERSTITIAL_DATE_KEY, fallback);
}

void TinyPlayerData::SetInterstitialActivationDate(std::string_view value)
{
    Store<std::string>(INTERSTITIAL_DATE_KEY, value, Flush::Now);
}

// The key is checked first so that "no session" stays distinct from a stored text that happens to
// be empty.
std::optional<std::string> TinyPlayerData::SessionId()
{
    if (!Preferences::HasKey(NOTIFICATION_SESSION_KEY))
        return std::nullopt;
    return Preferences::GetString(NOTIFICATION_SESSION_KEY);
}

// No value removes the key, which is what makes SessionId return nullopt again.
void TinyPlayerData::SetSessionId(const std::optional<std::string>& value)
{
    if (value)
        Preferences::SetString(NOTIFICATION_SESSION_KEY, *value);
    else
        Preferences::DeleteKey(NOTIFICATION_SESSION_KEY);
    Preferences::Save();
}

// Compares the id stored by SetIsSessionEnter with the device's present one, so no flag has to be
// cleared at launch: a new session id is enough to make this true again.
bool TinyPlayerData::IsSessionEnter()
{
    return Preferences::GetString(LAUNCH_SESSION_KEY) != std::to_string(device::SessionId());
}

void TinyPlayerData::SetIsSessionEnter()
{
    Store<std::string>(LAUNCH_SESSION_KEY, std::to_string(device::SessionId()), Flush::Later);
}

// The scene service is asked for only once the hub's services are initialized. If they already
// are, the subscription is made at once; otherwise the hub's event makes it later.
void TinyPlayerData::OnCreate()
{
    ServicesHubBase& hub = *ServicesHubBase::Container();
    if (hub.IsServicesInitialized())
        SubscribeToSceneChanges();
    else
        hub.OnServicesInitialized.Subscribe(this, &TinyPlayerData::SubscribeToSceneChanges);
}

// At level 10 with a delay of 3, `dueSince` is 7. A last showing at 5 is moved up to 7, leaving
// exactly the delay between it and the current level; one at 8 is not due yet and stays. The
// stored level is never moved back.
void TinyPlayerData::OnApplicationQuit()
{
    // A popup that is due stays due, and so greets a player who comes back to a regrown arena.
    const int dueSince = CurrentLevelIndex() - DelayMenRegeneratedPopupShowInLevels();
    if (LastLevelPopupShowed() <= dueSince)
        SetLastLevelPopupShowed(dueSince);
}

void TinyPlayerData::SubscribeToSceneChanges()
{
    Service<SceneMangerService>().OnSceneChanged.Subscribe(this, &TinyPlayerData::OnSceneChanged_Handler);
}

// Entering this scene restarts the popup's delay; other scenes leave it alone. The index includes
// AdditionalTerm, as it does in OnApplicationQuit, so the two can be compared.
void TinyPlayerData::OnSceneChanged_Handler(GameType type)
{
    if (type == GameType::Tessivol)
        SetLastLevelPopupShowed(CurrentLevelIndex());
}

} // namespace game
