#pragma once

#include "engine/assets/Record.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace engine {

/// An icon that shows a thing itself: a template at rest, in daylight, tightly framed and outlined.
struct Photo {
    static constexpr float FIELD_OF_VIEW = 25;

    Template subject;
    int size = 256;   ///< Pixels a side, as a sprite's are: a canvas on a smaller screen may take it smaller.
    float yaw = 20;   ///< At 0 it shows the side that faces +z.
    float pitch = 16; ///< Degrees by which the view looks down.

    /// At its size. The subject is built but never activated, so the scene does not notice. Empty without a graphics
    /// device.
    Texture Take() const;
    /// The two halves of Take, which can go into two pictures: the drawing at twice `side`, and its finish at `side`.
    /// The outline keeps its width to the subject at any side.
    Texture Draw(int side) const;
    Texture Develop(const Texture& drawn) const;
    void Read(RecordReader& read);

    /// Where an eye turned by `rotation` sees all the points over `share` of a square picture's side.
    static Vector3 EyeFor(std::span<const Vector3> points, Quaternion rotation, float share);
};

} // namespace engine
