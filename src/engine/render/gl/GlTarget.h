#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// The buffers that a picture is drawn into and kept in.
class GlTarget {
public:
    GlTarget();

    /// Binds the buffers at that size and clears them. On the surface, which must have depth and that size, the picture
    /// is drawn straight into the window's buffers unless it is multisampled; its own buffers are then let go.
    void Begin(int width, int height, Color background, bool isOnSurface = false);
    void End() const;

    void CopyToSurface(int surfaceWidth, int surfaceHeight) const;
    /// With straight alpha. A picture drawn on the surface can be read until it is presented.
    Texture Read() const;

private:
    void Resize(int width, int height);
    void Release();

    bool _isOnSurface = false;
    glm::ivec2 _surfaceSize{0};

    GLint _samples = 0;
    int _width = 0, _height = 0;
    GlFramebuffer _multisampled, _picture;
    GlRenderbuffer _multisampledColor, _color, _depth;
};

} // namespace engine
