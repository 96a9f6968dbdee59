#pragma once

// The pieces that a creature runs into on purpose, and the tutorial's hints about them.

#include "content/creatures/CreatureTemplates.h"
#include "content/levels/Piece.h"
#include "game/creature/ScaleTrigger.h"
#include "game/run/tutorial/TutorialType.h"

namespace content {

/// Food in a line or a curve.
struct FoodTrail : Piece {
    std::vector<float> xs{0}; ///< The trail passes these, spread evenly over its length.
    int count = 1;
    float spacing = 2;

    void Read(engine::RecordReader& read);
    float Reach() const override { return float(count - 1) * spacing; }
    void Build(Track& track) const override;
};

/// Gates side by side.
struct Gates : SpotPiece {
    /// "+5", "-3", "x2" or "/2"; "" leaves its lane open.
    struct Sign {
        game::TriggerType type = game::TriggerType::None;
        int amount = 0;
    };
    std::vector<Sign> signs; ///< From left to right.
    float width = Road::WIDTH;
    std::optional<Slide> slide;

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};
void ReadValue(const engine::Field& field, Gates::Sign& sign);

/// An enemy with its head at the piece's place and its body toward the start.
struct Enemy : SpotPiece {
    EnemySettings settings;

    void Read(engine::RecordReader& read);
    float Reach() const override { return settings.path.empty() ? 0 : settings.path.back().z; }
    void Build(Track& track) const override;
};

/// The hat that the shop offers.
struct Hat : SpotPiece {
    void Build(Track& track) const override;
};

/// A step of the tutorial. A level with hints is a tutorial level.
struct Hint : Piece {
    game::TutorialType eat = game::TutorialType::Blob;
    float length = 0;

    void Read(engine::RecordReader& read);
    float Reach() const override { return length; }
    void Build(Track& track) const override;
};

} // namespace content
