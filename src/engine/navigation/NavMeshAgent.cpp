/*
 * Moves agents over the navigation mesh, one step at a time. StepAll calls Walk for each agent
 * that has a destination; Walk finds the path again if it is out of date, drops the corners
 * already reached, chooses a velocity and writes the new position and rotation to the host. Paths
 * are kept back to front, so the next corner is popped from the end and the goal is at the front.
 * The agents share one Crowd, which OnEnable and OnDisable keep up to date and whose positions
 * Sidestep reads.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

namespace {

struct Crowd {
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> positions; ///< Of the agents, at the start of a step in which any of them walks.
};

Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

struct detail::AgentState {
    std::optional<Vector3> destination;
    std::vector<Vector3> corners; ///< Still ahead, the next one last.
    std::uint64_t meshVersion = 0;
    Vector3 position; ///< Where the path was last followed from.
    Vector3 velocity;

    /// Finds the path again after a rebuild, or when something else has moved the object.
    void KeepCurrent(const NavMeshAgent& agent)
    {
        // The limit is a squared length, so a shift of more than 0.01 counts. Walk writes its own
        // `position` to the host, so its own steps stay below that.
        if (destination && (meshVersion != NavMeshVersion() || SqrLength(agent.Host().Position() - position) > 1e-4f))
            Plan(agent);
    }

    // Velocity is left alone, so a new path does not halt a moving agent. If no path is found the
    // destination stays, and the next mesh version triggers another try.
    void Plan(const NavMeshAgent& agent)
    {
        position = agent.Host().Position();
        meshVersion = NavMeshVersion();
        corners = NavMesh::FindPath(position, destination.value_or(position), agent._wiring.areaMask);
        std::ranges::reverse(corners);
        PassCorners(agent._wiring.radius);
    }

    void PassCorners(float reach)
    {
        // The last corner is never dropped here, because Walk needs the goal to measure and to
        // land on.
        while (corners.size() > 1 && Length(Flat(corners.back() - position)) <= reach)
            corners.pop_back();
    }

    float Remaining() const
    {
        float length = 0;
        Vector3 from = position;
        for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++)
            length += Length(Flat(*corner - from));
        return length;
    }

    void Stop()
    {
        destination.reset();
        corners.clear();
        velocity = {};
    }

    /// A sideways nudge, at most 1 long, that never holds the agent back.
    Vector3 Sidestep(Vector3 heading, float radius) const
    {
        // The push fades with distance: radius 0.3 gives a range of 0.9, and a neighbour 0.45 away
        // pushes with 0.5.
        const float range = 3 * radius;
        Vector3 away;
        for (const Vector3& other : Immortal<Crowd>().positions)
            if (const Vector3 offset = Flat(position - other); SqrLength(offset) < range * range)
                away += Normalize(offset) * (1 - Length(offset) / range);
        // Taking out the part along the heading leaves only the sideways push.
        return ClampLength(ProjectOnPlane(away, heading), 1);
    }

    void Walk(const NavMeshAgent& agent, float deltaTime)
    {
        const NavMeshAgent::Wiring& tuning = agent._wiring;
        KeepCurrent(agent);
        if (corners.empty()) {
            velocity = {};
            return;
        }
        // The reach covers a full step, or a fast agent would overshoot a corner and turn back:
        // speed 3.5 over 0.1 s needs 0.35, more than a radius of 0.3.
        PassCorners(std::max(tuning.radius, tuning.speed * deltaTime));
        const float remaining = Remaining();
        if (remaining <= tuning.stoppingDistance) {
            Stop();
            return;
        }

        const Vector3 toCorner = corners.back() - position;
        const Vector3 heading = Normalize(Flat(toCorner));
        // Brakes early enough to stop at the goal: with speed 3.5 and acceleration 20, slowing
        // starts 12.25 / 20 = 0.61 before the end.
        const float speed = std::min(tuning.speed, std::sqrt(tuning.acceleration * remaining));
        // Giving way fades between 2 and 1 units from the goal, so that neighbours cannot keep an
        // agent off it.
        const Vector3 wanted = Normalize(heading + Sidestep(heading, tuning.radius) * Clamp01(remaining - 1)) * speed;
        velocity = MoveTowards(velocity, wanted, tuning.acceleration * deltaTime);

        const float stride = Length(velocity) * deltaTime;
        if (stride >= remaining) {
            position = corners.front();
        } else {
            position += velocity * deltaTime;
            // The velocity is flat, so height is added by the share of the way covered: a rise of
            // 1 over 4 units and a stride of 0.2 give 0.05. The lower limit prevents a division by
            // zero at a corner straight above or below.
            position.y += toCorner.y * Clamp01(stride / std::max(Length(Flat(toCorner)), 1e-3f));
        }
        GameObject& host = agent.Host();
        host.SetPosition(position);
        if (Normalize(velocity) != Vec::Zero)
            host.SetRotation(RotateTowards(host.Rotation(), LookRotation(velocity), tuning.angularSpeed * deltaTime));
    }
};

NavMeshAgent::NavMeshAgent(Wiring wiring) : _wiring(wiring), _state(std::make_unique<detail::AgentState>()) {}

// Defined here because the header only declares AgentState, and unique_ptr needs the whole type to
// delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetDestination(Vector3 target)
{
    if (!IsActiveAndEnabled() || !IsFinite(target))
        return;
    _state->destination = target;
    _state->Plan(*this);
}

float NavMeshAgent::RemainingDistance() const
{
    // May search for a path, so that the answer fits the present mesh and position.
    _state->KeepCurrent(*this);
    return _state->Remaining();
}

Vector3 NavMeshAgent::Velocity() const
{
    return _state->velocity;
}

void NavMeshAgent::StepAll()
{
    Crowd& crowd = Immortal<Crowd>();
    crowd.positions.clear();
    for (const NavMeshAgent* agent : crowd.agents) {
        if (!agent->_state->destination)
            continue;
        // Filled once, by the first agent that walks, so all steer by the same positions whatever
        // their order in the list.
        if (crowd.positions.empty())
            for (const NavMeshAgent* other : crowd.agents)
                crowd.positions.push_back(other->Host().Position());
        agent->_state->Walk(*agent, Time::DeltaTime());
    }
}

void NavMeshAgent::OnEnable()
{
    Immortal<Crowd>().agents.push_back(this);
}

void NavMeshAgent::OnDisable()
{
    std::erase(Immortal<Crowd>().agents, this);
    _state->Stop();
}

} // namespace engine
