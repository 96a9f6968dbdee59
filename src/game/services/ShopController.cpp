/*
 * Tracks which shop items are owned, what the next unlock costs and which creature gift the player
 * is working towards. Init maps the configured items and restores the owned ones from the JSON
 * record in TinyPlayerData; Purchase adds to that list and writes the record again. Counters, gift
 * progress and selections live in TinyPlayerData, so the methods here read and write them there
 * and keep no copy. Stored indexes are checked against the configured lists before they are used.
 */
#include "game/services/ShopController.h"

#include "engine/core/Log.h"
#include "game/player/TinyPlayerData.h"

namespace game {

using engine::Json;

namespace {

/// The record of the owned items: {"Items":["Snake 1",...]}.
struct PurchaseData {
    std::vector<std::string> Items;

    static std::optional<PurchaseData> Parse(std::string_view text)
    {
        const std::optional<Json> record = Json::Parse(text);
        // Text that does not parse, or whose Items is not an array, gives no record. An empty
        // array does count as one, so LoadPurchases then grants no default creature.
        if (!record || !(*record)["Items"].IsArray())
            return std::nullopt;
        PurchaseData data;
        for (const Json& id : (*record)["Items"].AsArray())
            data.Items.push_back(id.AsString());
        return data;
    }

    std::string Dump() const { return Json(Json::Object{{"Items", Json::Array(Items.begin(), Items.end())}}).Dump(); }
};

[[noreturn]] void ThrowUnknownType(const std::string& name)
{
    throw std::invalid_argument("There is no item with type: " + name + " in config");
}

// Also rejects negative indexes, and each index when the list is empty.
bool IsIndexOf(const auto& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

/// The first item that is not owned, from `start` to the end and then from the beginning.
std::optional<int> FindUnowned(const ShopController& shop, const auto& items, int start = 0)
{
    const int count = static_cast<int>(items.size());
    for (int step = 0; step < count; ++step) {
        // With four items and a start of 2, the order is 2, 3, 0, 1. An empty list never gets
        // here, so there is no remainder by zero; `start` must not be negative.
        const int index = (start + step) % count;
        if (!shop.IsPurchased(*items[static_cast<std::size_t>(index)]))
            return index;
    }
    return std::nullopt;
}

int PriceAt(const std::vector<int>& prices, int counter, int fallback)
{
    // The counter is the number of unlocks so far: with two prices, 0 and 1 select them and 2
    // gives the fallback.
    return IsIndexOf(prices, counter) ? prices[static_cast<std::size_t>(counter)] : fallback;
}

} // namespace

void ShopController::OnCreate()
{
    _instance = this;
    Init();
}

void ShopController::Init()
{
    // The flag is set before the work, so a repeated call neither fills the map nor adds the owned
    // items again.
    if (std::exchange(_isInitialized, true))
        return;

    const auto addToMap = [this](const auto& items) {
        for (const auto& item : items)
            _map.emplace(item->ID, item);
    };
    addToMap(Config().Hats);
    addToMap(Config().Skins);
    addToMap(Config().Creatures);
    addToMap(Config().CreatureGifts);
    LoadPurchases();
}

void ShopController::LoadPurchases()
{
    // A copy is taken because Purchase below overwrites the stored record, and a malformed text
    // must still be at hand afterwards.
    const std::string text = TinyPlayerData::PurchasesJSON();
    if (const std::optional<PurchaseData> data = PurchaseData::Parse(text)) {
        if (!TinyPlayerData::IsCreatureExist())
            TinyPlayerData::SetSelectedCreatureName(TinyPlayerData::SelectedSkinName());
        for (const std::string& id : data->Items)
            if (auto item = TryGetPurchasedItem(id))
                _purchsedItems.push_back(std::move(item));
        return;
    }

    TinyPlayerData::SetSelectedCreatureName(Config().DefaultCreature->ID);
    Purchase(Config().DefaultCreature, GiftProgressReset::IfLastGift);
    if (text.empty()) {
        // Comes after Purchase, which may itself have picked another gift ID.
        SetGiftID(0);
        SetGiftProgress(0);
    } else {
        engine::Log::Warning("PurchasesJSON is not a valid record; it is kept under PurchasesJSON_Invalid");
        TinyPlayerData::SetInvalidPurchasesJSON(text);
    }
}

void ShopController::SavePurchases() const
{
    PurchaseData data;
    for (const std::shared_ptr<ShopItemConfig>& item : _purchsedItems)
        data.Items.push_back(item->ID);
    TinyPlayerData::SetPurchasesJSON(data.Dump());
}

void ShopController::Purchase(std::shared_ptr<ShopItemConfig> item, GiftProgressReset reset)
{
    if (!item)
        return;
    // The item must be in the list before the gift is handled, since HasGifts and
    // TryPickAnotherGiftID both ask what is owned.
    _purchsedItems.push_back(item);

    if (const auto gift = GetCurrentGiftConfig(); gift && gift->ID == item->ID) {
        // With IfLastGift, progress is kept while another gift is still unowned, and so counts
        // towards that one.
        if (reset == GiftProgressReset::Always || !HasGifts())
            SetGiftProgress(0);
        TryPickAnotherGiftID();
    }
    SavePurchases();
}

bool ShopController::IsPurchased(const ShopItemConfig& item) const
{
    // Compares addresses, not IDs: a copy of a configured item would not count as owned.
    return std::ranges::any_of(_purchsedItems, [&](const auto& owned) { return owned.get() == &item; });
}

bool ShopController::IsAllItemsPurchased(ShopItemType type) const
{
    switch (type) {
    // An empty list has nothing unowned, so it counts as fully purchased.
    case ShopItemType::Skin: return !FindUnowned(*this, Config().Skins);
    case ShopItemType::Hats: return !FindUnowned(*this, Config().Hats);
    case ShopItemType::Creatures: return !FindUnowned(*this, Config().Creatures);
    }
    ThrowUnknownType(engine::NameOf(type));
}

ShopItemType ShopController::PageTypeToShopType(PageType type)
{
    switch (type) {
    case PageType::Skin: return ShopItemType::Skin;
    case PageType::Hat: return ShopItemType::Hats;
    case PageType::Creatures: return ShopItemType::Creatures;
    }
    ThrowUnknownType(engine::NameOf(type));
}

int ShopController::GetHatsPrice() const
{
    return PriceAt(Config().UnlockHatsPrices, TinyPlayerData::HatsPurchaseCounter(), Config().MaxUnlockRandomPrice);
}

int ShopController::GetSkinsPrice() const
{
    return PriceAt(Config().UnlockSkinsPrices, TinyPlayerData::SkinsPurchaseCounter(), Config().MaxUnlockRandomPrice);
}

int ShopController::GetCreaturesPrice() const
{
    return PriceAt(Config().UnlockCreaturesPrices, TinyPlayerData::CreaturesPurchaseCounter(),
                   Config().MaxUnlockRandomPrice);
}

int ShopController::GetPrice(ShopItemType type) const
{
    switch (type) {
    case ShopItemType::Skin: return GetSkinsPrice();
    case ShopItemType::Hats: return GetHatsPrice();
    case ShopItemType::Creatures: return GetCreaturesPrice();
    }
    ThrowUnknownType(engine::NameOf(type));
}

void ShopController::CountUnlock(ShopItemType type)
{
    using Data = TinyPlayerData;
    switch (type) {
    case ShopItemType::Skin: Data::SetSkinsPurchaseCounter(Data::SkinsPurchaseCounter() + 1); break;
    case ShopItemType::Hats: Data::SetHatsPurchaseCounter(Data::HatsPurchaseCounter() + 1); break;
    case ShopItemType::Creatures: Data::SetCreaturesPurchaseCounter(Data::CreaturesPurchaseCounter() + 1); break;
    }
}

int ShopController::GiftID()
{
    return TinyPlayerData::GiftID();
}

void ShopController::SetGiftID(int id)
{
    TinyPlayerData::SetGiftID(id);
}

int ShopController::GiftProgress()
{
    return TinyPlayerData::GiftProgress();
}

void ShopController::SetGiftProgress(int levels)
{
    TinyPlayerData::SetGiftProgress(levels);
}

float ShopController::GetGiftProgress() const
{
    // Also keeps a target of 0 with no progress from becoming 0 divided by 0.
    if (IsGiftReady())
        return 1;
    // Progress 2 of a target of 5 gives 0.4; the casts keep this from being an integer division.
    return engine::Clamp01(static_cast<float>(GiftProgress()) / static_cast<float>(Config().GiftCompleteLevelsTarget));
}

bool ShopController::HasGifts() const
{
    return FindUnowned(*this, Config().CreatureGifts).has_value();
}

bool ShopController::IsGiftReady() const
{
    return GiftProgress() >= Config().GiftCompleteLevelsTarget;
}

std::shared_ptr<ShopItemCreatureConfig> ShopController::GetCurrentGiftConfig()
{
    // An index within the list is taken as it stands, without asking whether that gift is owned.
    // Outside the list, HasGifts makes sure there is something for the pick to find; otherwise the
    // result is null.
    if (!IsIndexOf(Config().CreatureGifts, GiftID())) {
        if (!HasGifts())
            return nullptr;
        TryPickAnotherGiftID();
    }
    return Config().CreatureGifts[static_cast<std::size_t>(GiftID())];
}

void ShopController::TakeGift()
{
    const std::shared_ptr<ShopItemCreatureConfig> gift = GetCurrentGiftConfig();
    if (!gift)
        return;
    Purchase(gift, GiftProgressReset::Always);
    // `gift` was fetched before Purchase, which moves the gift ID on; asking again here could
    // select another creature.
    TinyPlayerData::SetSelectedCreatureName(gift->ID);
    CountUnlock(ShopItemType::Skin);
}

void ShopController::SkipGif()
{
    // May step past the end: with three gifts, 2 becomes 3, and the pick below then starts over
    // from 0.
    SetGiftID(GiftID() + 1);
    SetGiftProgress(0);
    TryPickAnotherGiftID();
}

void ShopController::TryPickAnotherGiftID()
{
    const int start = IsIndexOf(Config().CreatureGifts, GiftID()) ? GiftID() : 0;
    // The current gift is kept if it is still unowned. When all are owned, `start` itself is
    // stored, which for an empty list is 0 and no valid index.
    SetGiftID(FindUnowned(*this, Config().CreatureGifts, start).value_or(start));
}

void ShopController::RefreshGiftCounters(int levelNumber)
{
    // A divisor of 0 gives a quotient of 0 and a remainder of `a`, so a target of 0 does not
    // crash.
    const auto divide = [](int a, int b) { return b == 0 ? 0 : a / b; };
    const auto remainder = [&](int a, int b) { return a - divide(a, b) * b; };
    const int target = Config().GiftCompleteLevelsTarget;
    const bool startsGift = remainder(levelNumber - 1, target) == 0;
    SetGiftID(divide(levelNumber, startsGift ? target : target + 1));
    SetGiftProgress(startsGift ? 0 : remainder(levelNumber, target + 1) - 1);
}

int ShopController::CurrentHatIndex()
{
    return TinyPlayerData::CurrentHatIndex();
}

void ShopController::SetCurrentHatIndex(int index)
{
    TinyPlayerData::SetCurrentHatIndex(index);
}

int ShopController::ValidHatIndex() const
{
    return IsIndexOf(Config().Hats, CurrentHatIndex()) ? CurrentHatIndex() : 0;
}

std::shared_ptr<ShopHatItemConfig> ShopController::GetActualHatConfig()
{
    // The search starts at the current hat and wraps round; null means that all hats are owned or
    // none are configured.
    const std::optional<int> index = FindUnowned(*this, Config().Hats, ValidHatIndex());
    if (!index)
        return nullptr;
    // Stores the index when the search moved on or the stored one was out of range, so the next
    // call starts from the hat returned here.
    if (*index != CurrentHatIndex())
        SetCurrentHatIndex(*index);
    return Config().Hats[static_cast<std::size_t>(*index)];
}

void ShopController::SkipActualHatConfig()
{
    // Ownership is not checked here, as GetActualHatConfig passes over owned hats when it is next
    // called. After the last hat the index returns to 0.
    const int next = ValidHatIndex() + 1;
    SetCurrentHatIndex(IsIndexOf(Config().Hats, next) ? next : 0);
}

} // namespace game
