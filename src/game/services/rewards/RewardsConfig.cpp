/*
 * Builds the three reward lists of the configuration. Each entry names a class, is matched to a
 * blank object of that class, and that object then reads its own fields through the same reader.
 */
#include "game/services/rewards/RewardsConfig.h"

namespace game {

namespace {

/// An entry names its class, `{"Class": "HatReward", ...}`, or is null.
std::shared_ptr<RewardBase> ReadReward(const engine::Field& field)
{
    if (field.Value().IsNull())
        return nullptr;

    engine::RecordReader read(field);
    const auto className = read.Get<std::string>("Class");
    // Made anew for each entry, because the blank that matches is returned as the reward itself
    // and two entries must not share one.
    const RewardsConfig::List blanks{std::make_shared<CurrencyReward>(), std::make_shared<GreatCurrencyReward>(),
                                     std::make_shared<HatReward>(), std::make_shared<CreatureReward>()};
    const auto reward = std::ranges::find(blanks, className, &RewardBase::ClassName);
    if (reward == blanks.end())
        read.Fail("Class", "must name a class of reward");
    (*reward)->Read(read);
    read.Finish();
    return *reward;
}

RewardsConfig::List ReadList(engine::RecordReader& read, std::string_view name)
{
    RewardsConfig::List rewards;
    // A list that is not found stays empty. A null entry keeps its place as a null pointer, so
    // whoever draws from the list has to expect one.
    if (const std::optional<engine::Field> list = read.Take(name))
        for (const engine::Field& entry : list->Elements())
            rewards.push_back(ReadReward(entry));
    return rewards;
}

} // namespace

void RewardsConfig::Read(engine::RecordReader& read)
{
    CommonRewards = ReadList(read, "CommonRewards");
    RareRewards = ReadList(read, "RareRewards");
    SecondSlotRewards = ReadList(read, "SecondSlotRewards");
}

} // namespace game
