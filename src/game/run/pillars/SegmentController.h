/*
 * Keeps the scene objects of one pillar row, moved in at construction, and hands them out by
 * reference. Initialize sets both health and colour, while SetColors changes the colour alone.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/run/pillars/RoadController.h"

#include <array>

namespace game {

class HighScoreMarkController;
class PillarController;

/// A row of pillars across the road.
class SegmentController : public engine::Component {
public:
    struct Wiring {
        // At least one is needed, since SetColors takes the row's material from the first.
        std::vector<engine::Ref<PillarController>> pillars;
        TintedRoad road;
        engine::Ref<engine::GameObject> highScoreMarkRoot;
        std::array<engine::Ref<engine::GameObject>, 2> effectRoots;
    };
    explicit SegmentController(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<engine::Ref<PillarController>>& Pillars() const { return _wiring.pillars; }
    // Dereferences the handle, so the root must be wired before a mark is placed.
    engine::GameObject& HighScoreMarkRoot() const { return *_wiring.highScoreMarkRoot; }
    const std::array<engine::Ref<engine::GameObject>, 2>& EffectRoots() const { return _wiring.effectRoots; }
    /// Whether a destroyed pillar has opened a gap.
    bool IsBroken() const;

    void Initialize(int healthPoints, engine::Color color);
    void SetColors(engine::Color color);
    HighScoreMarkController& SetHighScoreMark(const engine::Template& mark);

private:
    Wiring _wiring;
};

} // namespace game
