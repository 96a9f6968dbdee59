#pragma once

#include "engine/navigation/NavMesh.h"

namespace engine {

namespace detail {
struct AgentState;
}

/// Walks its object over the navigation mesh, facing the way it goes and giving way to other agents. It survives a
/// rebuild, an empty mesh and being moved from outside; calls on a disabled agent do nothing.
class NavMeshAgent : public Component {
public:
    struct Wiring {
        float speed = 3.5f;
        float acceleration = 20.0f;
        float angularSpeed = 720.0f; ///< Degrees a second.
        float radius = 0.3f;
        float stoppingDistance = 0.1f;
        int areaMask = NavMesh::ALL_AREAS;
    };
    explicit NavMeshAgent(Wiring wiring);
    ~NavMeshAgent() override;

    float Speed() const { return _wiring.speed; }
    void SetSpeed(float speed) { _wiring.speed = speed; }
    float StoppingDistance() const { return _wiring.stoppingDistance; }

    /// Heads for the reachable point nearest to `target`.
    void SetDestination(Vector3 target);
    /// Along the path, and valid right after SetDestination; 0 without a path.
    float RemainingDistance() const;
    Vector3 Velocity() const;

private:
    friend class Loop;
    friend struct detail::AgentState;
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    std::unique_ptr<detail::AgentState> _state;
};

} // namespace engine
