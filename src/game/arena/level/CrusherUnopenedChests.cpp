/*
 * Keeps the unopened chests of a single arena level as JSON text in the player data. Each
 * operation reads the text afresh, changes a copy and writes it back, so no state is held in
 * memory. Reading for a level other than the stored one gives an empty list, and a later Add then
 * replaces the other level's chests.
 */
#include "game/arena/level/CrusherUnopenedChests.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/player/TinyPlayerData.h"

#include <algorithm>

namespace game {

using engine::Json;

namespace {

struct Stored {
    // Stays at -1 when nothing usable is stored, which matches no level, as stored indexes are
    // never negative.
    int LevelIndex = -1;
    std::vector<CrusherUnopenedChests::Chest> Chests;
};

Stored Load()
{
    const std::string text = TinyPlayerData::CrusherUnopenedChestsJSON();
    if (text.empty())
        return {};
    const std::optional<Json> json = Json::Parse(text);
    const Json* level = json ? json->Find("LevelIndex") : nullptr;
    const Json* chests = json ? json->Find("Chests") : nullptr;
    const auto isCount = [](const Json* value) { return value && value->IsInteger() && value->AsInt(-1) >= 0; };
    bool isSound = isCount(level) && chests && chests->IsArray();
    Stored stored;
    // When the outer structure is unsound, an empty array is walked instead, so a missing "Chests"
    // is never dereferenced.
    for (const Json& chest : isSound ? chests->AsArray() : Json::Array{}) {
        const Json* building = chest.Find("Building");
        const Json* reward = chest.Find("Reward");
        // One bad chest spoils the whole record: isSound stays false from then on, and the chests
        // gathered so far are dropped too.
        isSound = isSound && isCount(building) && isCount(reward);
        if (isSound)
            stored.Chests.push_back({building->AsInt(), reward->AsInt()});
    }
    if (!isSound) {
        engine::Log::Warning("[STATUS] The stored arena chests are damaged and forgotten");
        return {};
    }
    stored.LevelIndex = level->AsInt();
    return stored;
}

void Save(const Stored& stored)
{
    // An empty text stands for no chests, and Load accepts it without a warning.
    if (stored.Chests.empty()) {
        TinyPlayerData::SetCrusherUnopenedChestsJSON("");
        return;
    }
    Json::Array chests;
    for (const CrusherUnopenedChests::Chest& chest : stored.Chests)
        chests.emplace_back(Json::Object{{"Building", chest.Building}, {"Reward", chest.Reward}});
    const Json json = Json::Object{{"LevelIndex", stored.LevelIndex}, {"Chests", std::move(chests)}};
    TinyPlayerData::SetCrusherUnopenedChestsJSON(json.Dump());
}

} // namespace

std::vector<CrusherUnopenedChests::Chest> CrusherUnopenedChests::Of(int levelIndex)
{
    Stored stored = Load();
    return stored.LevelIndex == levelIndex ? std::move(stored.Chests) : std::vector<Chest>{};
}

void CrusherUnopenedChests::Add(int levelIndex, Chest chest)
{
    Stored stored{levelIndex, Of(levelIndex)};
    // A building has at most one chest. Adding a reward of 50 for building 1 over a stored 20
    // leaves only the 50.
    std::erase_if(stored.Chests, [&](const Chest& kept) { return kept.Building == chest.Building; });
    stored.Chests.push_back(chest);
    Save(stored);
}

void CrusherUnopenedChests::Remove(int levelIndex, int building)
{
    Stored stored{levelIndex, Of(levelIndex)};
    // Writes only if something was removed; otherwise a call for another level would wipe the
    // stored chests with its empty list.
    if (std::erase_if(stored.Chests, [&](const Chest& kept) { return kept.Building == building; }) > 0)
        Save(stored);
}

void CrusherUnopenedChests::KeepOnly(int levelIndex, const std::vector<int>& ruinedBuildings)
{
    // Looks at the raw text, because a damaged record or one of another level also yields an empty
    // list below and still has to be cleared.
    const bool isStored = !TinyPlayerData::CrusherUnopenedChestsJSON().empty();
    Stored stored{levelIndex, Of(levelIndex)};
    const std::size_t count = stored.Chests.size();
    std::erase_if(stored.Chests, [&](const Chest& chest) {
        return std::ranges::find(ruinedBuildings, chest.Building) == ruinedBuildings.end();
    });
    // With chests of buildings 0 and 2 and only 2 in ruins, the count falls from 2 to 1 and the
    // rest is saved. If nothing changes, nothing is written.
    if (isStored && (stored.Chests.empty() || stored.Chests.size() != count))
        Save(stored);
}

} // namespace game
