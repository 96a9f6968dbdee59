#include "game/creature/behaviours/SuctionSnakeBehaviour.h"

#include "engine/core/Time.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/CreatureControllerBase.h"
#include "game/hub/ICoroutineRunnerService.h"

namespace game {

namespace {

/// The last of a victim goes down in one gulp.
constexpr int LAST_GULP_NODES = 6;

/// Destroys the victim however its suction ends: a finish stops all routines, and would leave it stuck to its eater.
class DestroyOnExit {
public:
    explicit DestroyOnExit(engine::GameObject& victim) : _victim(victim) {}
    DestroyOnExit(const DestroyOnExit&) = delete;
    ~DestroyOnExit()
    {
        if (_victim)
            _victim->Destroy();
    }

private:
    engine::Ref<engine::GameObject> _victim;
};

/// Collapses up to `portion` nodes onto the tail, and cuts as many off the end.
void Swallow(CreatureModel& model, int portion)
{
    NodeList& nodes = model.Nodes();
    const int links = static_cast<int>(nodes.size()) - 1;
    const int count = links % portion == 0 ? portion : links % portion;

    const auto beforeTail = nodes.rbegin() + 1;
    std::for_each_n(beforeTail, count, [](Node& node) { node.DistanceScale = 0; });
    const auto spaced = std::find_if(beforeTail, nodes.rend(), [](const Node& node) { return node.DistanceScale > 0; });
    model.StartSlicing(links + 1 - static_cast<int>(spaced - beforeTail));
}

engine::Routine Suck(engine::Ref<CreatureControllerBase> victim)
{
    const DestroyOnExit guard(victim->Creature());
    const CreatureConfig& config = *victim->GetCreatureConfig();
    const float nodesPerSecond = config.GetSuctionSpeed(victim->Model().Length()) / config.General.NodeDistance;

    float portion = 0;
    while (victim && std::ssize(victim->Model().Nodes()) > LAST_GULP_NODES) {
        portion += nodesPerSecond * engine::Time::DeltaTime();
        if (const int whole = engine::FloorToInt(portion); whole >= 1) {
            Swallow(victim->Model(), whole);
            portion -= float(whole);
        }
        co_await engine::NextFrame();
    }
}

} // namespace

void SuctionSnakeBehaviour::Behave()
{
    _coroutineRunner.StartCoroutine(Suck(_creatureController));
}

} // namespace game
