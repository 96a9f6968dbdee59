#pragma once

// The pieces that push a creature away, and those that cut it.

#include "content/levels/Piece.h"

namespace content {

/// A row of padded blocks. It pushes.
struct Wall : SpotPiece {
    float width = 2.4f;
    std::optional<Slide> slide;

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

/// A round post that wobbles. It pushes back, or aside when it is met off centre.
struct Bumper : SpotPiece {
    std::optional<Slide> slide;

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

/// Two arms that sweep the road around a post. They push, and with blades they also cut.
struct Spinner : SpotPiece {
    float radius = 1.7f;
    bool hasBlades = false;
    bool isClockwise = true; ///< Seen from above.
    Rhythm rhythm{.seconds = 3};

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

/// A bed of spikes. Nothing keeps the head out of it, so it cuts off the whole body.
struct Spikes : SpotPiece {
    float width = 2.4f;

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

/// A circular saw in a slot across the road. It pushes the head and cuts the body.
struct Saw : SpotPiece {
    std::optional<Slide> slide;

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

/// A toothed blade that swings across the road from a gantry. It pushes the head and cuts the body.
struct Axe : Piece {
    bool startsLeft = true;
    Rhythm rhythm{.seconds = 1.4f};

    void Read(engine::RecordReader& read);
    void Build(Track& track) const override;
};

} // namespace content
