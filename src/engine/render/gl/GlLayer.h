#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/gl/GlName.h"

#include <span>

namespace engine {

/// A transparent picture of premultiplied colours that is drawn into once and then copied from, pixel for pixel.
class GlLayer {
public:
    /// Binds it at that size, cleared, for drawing.
    void Begin(int width, int height);
    /// Binds it for drawing over what it holds, once these areas of it, in its pixels, are cleared.
    void Resume(std::span<const Rect> cleared);

    GLuint Texture() const { return _color; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _width = 0, _height = 0;
    GlTextureName _color;
    GlFramebuffer _frame;
};

} // namespace engine
