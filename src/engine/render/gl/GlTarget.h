#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// The buffers that a picture is drawn into and kept in.
class GlTarget {
public:
    GlTarget();

    /// Binds the buffers at that size and clears them.
    void Begin(int width, int height, Color background);
    void End() const;

    void CopyToSurface(int surfaceWidth, int surfaceHeight) const;
    /// With straight alpha.
    Texture Read() const;

private:
    void Resize(int width, int height);

    GLint _samples = 0;
    int _width = 0, _height = 0;
    GlFramebuffer _multisampled, _picture;
    GlRenderbuffer _multisampledColor, _color, _depth;
};

} // namespace engine
