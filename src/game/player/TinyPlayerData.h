#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

#include <optional>
#include <string>

namespace game {

/// Whether a change of a balance is announced through `TinyPlayerData::OnAnyCurrencyChanged`.
enum class CurrencyNotice { Silent, Announced };

/// The player's progress. Every static reads and writes the preference store directly, so nothing is cached.
/// As a component of the running scene it notes when the player leaves for the arena.
class TinyPlayerData : public engine::Component {
public:
    /// The new coin balance; raised by AddCoins alone.
    static inline engine::Event<int> OnCurrencyChanged;
    /// The currency and its new balance; raised by SetCurrency and AddCurrency alone, when they announce it.
    static inline engine::Event<CurrencyType, int> OnAnyCurrencyChanged;
    static inline engine::Event<CrusherUpgrades> OnCrusherUpgraded;
    /// The new level.
    static inline engine::Event<int> OnLengthUpgraded;
    static inline engine::Event<int> OnIncomeUpgraded;
    /// The new BonesSoldCount.
    static inline engine::Event<int> OnBonesCountChanged;

    // Currencies

    static int Coins();
    static void SetCoins(int value);
    static void AddCoins(int amount);
    static int GetCurrency(CurrencyType type);
    static void SetCurrency(CurrencyType type, int value, CurrencyNotice notice);
    static void AddCurrency(CurrencyType type, int amount, CurrencyNotice notice);
    static int GetBones() { return GetCurrency(CurrencyType::Bones); }
    static int GetCrusherCoins() { return GetCurrency(CurrencyType::CrusherCoins); }

    // The shop

    static std::string SelectedCreatureName();
    static void SetSelectedCreatureName(std::string_view value);
    /// Whether a creature has ever been selected.
    static bool IsCreatureExist();
    static std::string SelectedSkinName();
    static void SetSelectedSkinName(std::string_view value);
    /// Empty for no hat.
    static std::string SelectedHatName();
    static void SetSelectedHatName(std::string_view value);
    static std::string PurchasesJSON();
    static void SetPurchasesJSON(std::string_view value);
    static int HatsPurchaseCounter();
    static void SetHatsPurchaseCounter(int value);
    static int CreaturesPurchaseCounter();
    static void SetCreaturesPurchaseCounter(int value);
    static int SkinsPurchaseCounter();
    static void SetSkinsPurchaseCounter(int value);
    /// A record of purchases that could not be read, kept aside so that it can still be rescued.
    static void SetInvalidPurchasesJSON(std::string_view value);
    /// The creature gift that the levels lead to, and how many levels it has advanced.
    static int GiftID();
    static void SetGiftID(int value);
    static int GiftProgress();
    static void SetGiftProgress(int value);
    /// The hat that the prize unlock offers next; not range-checked, and written without a save of its own.
    static int CurrentHatIndex();
    static void SetCurrentHatIndex(int value);

    // Upgrades

    static int LengthLevel();
    static void SetLengthLevel(int value);
    static void UpgradeLength();
    static int InComeLevel();
    static void SetInComeLevel(int value);
    static void UpgradeIncome();
    static int DamageUpgradesCount();
    static void SetDamageUpgradesCount(int value);
    static int ProjectilesBirfucationUpgradesCount();
    static void SetProjectilesBirfucationUpgradesCount(int value);
    static int GetLevel(CrusherUpgrades upgrade);
    static void SetLevel(CrusherUpgrades upgrade, int value);
    static void AddLevel(CrusherUpgrades upgrade, int amount);
    static std::string UpgradeLevelKey(CrusherUpgrades upgrade);
    /// The stored level of an arena upgrade, as its setting reads and writes it; GetLevel caps it.
    static int StoredUpgradeLevel(CrusherUpgrades upgrade);
    static void SetStoredUpgradeLevel(CrusherUpgrades upgrade, int value);

    // The running levels

    /// The stored index plus AdditionalTerm, from 0.
    static int CurrentLevelIndex();
    /// Stores `value` as it is, without taking AdditionalTerm off.
    static void SetCurrentLevelIndex(int value);
    /// How many level slots were skipped because they were empty.
    static int AdditionalTerm();
    static void SetAdditionalTerm(int value);
    static int CurrentStyleID();
    static void SetCurrentStyleID(int value);
    static int LevelLeftToNextStyle();
    static void SetLevelLeftToNextStyle(int value);
    /// The row at which the last pillars run stopped; 0 when it got through.
    static int LastFinishPillarIndex();
    static void SetLastFinishPillarIndex(int value);
    /// How often the pillars run reached the boss.
    static int FinishCompleteCounter();
    static void SetFinishCompleteCounter(int value);
    static bool GetTutorialLevelComplete(int levelIndex);
    static void SetTutorialLevelComplete(int levelIndex, bool isComplete);

    // The arena

    /// The arena level being played, from 0.
    static int CrusherLevelIndex();
    static void SetCrusherLevelIndex(int value);
    /// The arena's buildings and stickmen when it was last left, as JSON; empty when never saved.
    static std::string CrusherLevelStatusJSON();
    /// Written without a save of its own.
    static void SetCrusherLevelStatusJSON(std::string_view value);
    /// The arena's earned and unopened chests, as JSON; empty when there are none.
    static std::string CrusherUnopenedChestsJSON();
    /// Saved at once, with the coins that go with it; an empty value removes the key.
    static void SetCrusherUnopenedChestsJSON(std::string_view value);
    /// Visits of the sell point.
    static int BonesSoldCount();
    static void SetBonesSoldCount(int value);
    /// The level index at which the regeneration popup was last shown or the arena was last entered.
    static int LastLevelPopupShowed();
    static void SetLastLevelPopupShowed(int value);
    static int DelayMenRegeneratedPopupShowInLevels();
    static void SetDelayMenRegeneratedPopupShowInLevels(int value);
    /// The arena level whose start was last reported; -1 for none.
    static int LastCompletedMetaLevel();
    static void SetLastCompletedMetaLevel(int value);
    static bool IsUpgradesTutorialShowed();
    static void SetIsUpgradesTutorialShowed(bool value);
    static bool CanShowUpgradesTutorial();
    static void SetCanShowUpgradesTutorial(bool value);
    static bool IsBackToCoreTutorialShowed();
    static void SetIsBackToCoreTutorialShowed(bool value);
    static bool IsCrusherTutorialLabelShowed();
    static void SetIsCrusherTutorialLabelShowed(bool value);
    static bool IsEnterMetaTutorialShowed();
    static void SetIsEnterMetaTutorialShowed(bool value);
    static bool IsFirstCrusherChestOpened();
    static void SetIsFirstCrusherChestOpened(bool value);
    /// The share of the arena's stickmen, in 0..1, that has grown back since the arena was last saved.
    static float GetPercentOfSpawnedEnemies();

    // Rate us

    static bool IsRateUsShowed();
    static void SetIsRateUsShowed(bool value);
    /// Stars; 0 when not rated.
    static int RateUsRate();
    static void SetRateUsRate(int value);
    static int RateUsShowCount();
    static void SetRateUsShowCount(int value);

    // Interstitials

    /// Interstitials shown on the day of InterstitialActivationDate.
    static int InterstitialCount();
    static void SetInterstitialCount(int value);
    /// The local day, "yyyy-mm-dd", that InterstitialCount belongs to; `fallback` when unset.
    static std::string InterstitialActivationDate(std::string_view fallback);
    static void SetInterstitialActivationDate(std::string_view value);

    // Notifications and sessions

    static int NotificationShowCounter();
    static void SetNotificationShowCounter(int value);
    /// The device's permission status; -1 when never asked.
    static int NotificationRequestStatus();
    static void SetNotificationRequestStatus(int value);
    /// The session that was opened from a notification. Its key differs from IsSessionEnter's in one letter's case.
    static std::optional<std::string> SessionId();
    static void SetSessionId(const std::optional<std::string>& value);
    /// True in each application session until SetIsSessionEnter is called.
    static bool IsSessionEnter();
    static void SetIsSessionEnter();
    static bool IsFirstSession();
    static void SetIsFirstSession(bool value);

private:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void SubscribeToSceneChanges();
    void OnSceneChanged_Handler(GameType type);
};

} // namespace game
