#pragma once

// Holes in the road, and the ways across them.

#include "content/levels/Piece.h"

namespace content {

/// Open water from `z` onward.
struct Hole : SpotPiece {
    float width = Road::WIDTH;
    float length = 6;

    void Read(engine::RecordReader& read);
    float Reach() const override { return length; }
    void Shape(Road& road) const override { road.CutHole(Road::Area(x, z, width, length)); }
    void Build(Track& /*track*/) const override {}
};

/// A slope that rises from `z` and ends in the air.
struct Ramp : SpotPiece {
    float width = 2.8f;
    float length = 7;
    float height = 2;

    void Read(engine::RecordReader& read);
    float Reach() const override { return length; }
    void Shape(Road& road) const override { road.NoteRamp(Road::Area(x, z, width, length), height); }
    void Build(Track& track) const override;
};

/// A pad that shoots the creature along a ribbon at three times its speed, over holes too.
struct Dash : SpotPiece {
    std::vector<engine::Vector3> way; ///< From the pad.

    void Read(engine::RecordReader& read);
    float Reach() const override { return way.back().z; }
    void Build(Track& track) const override;
};

/// A gap in the whole road with a pipe across it, which every creature finds by itself and winds around.
struct Pipe : Piece {
    float length = 12;

    void Read(engine::RecordReader& read);
    float Reach() const override;
    void Shape(Road& road) const override { road.CutHole(Road::Area(0, z, Road::WIDTH, length)); }
    void Build(Track& track) const override;
};

/// The same with the pipe standing upright: it topples over the gap as the creature climbs it.
struct FallingPipe : Pipe {
    void Build(Track& track) const override;
};

} // namespace content
