#pragma once

#include "engine/render/gl/GlName.h"

namespace engine {

/// A transparent picture of premultiplied colours that is drawn into once and then copied from, pixel for pixel.
class GlLayer {
public:
    /// Binds it at that size, cleared, for drawing.
    void Begin(int width, int height);

    GLuint Texture() const { return _color; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _width = 0, _height = 0;
    GlTextureName _color;
    GlFramebuffer _frame;
};

} // namespace engine
