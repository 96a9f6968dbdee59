#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// The buffers that a picture is drawn into and kept in.
class GlTarget {
public:
    GlTarget();

    /// Binds the buffers at that size and clears them. On the surface, which must have depth and that size, the picture
    /// is drawn straight into the window's buffers, or if multisampled resolved into them, and the buffers of ours that
    /// they replace are let go.
    void Begin(int width, int height, Color background, bool isOnSurface = false);
    void End();

    void CopyToSurface(int surfaceWidth, int surfaceHeight) const;
    /// With straight alpha. A picture drawn on the surface can be read until it is presented.
    Texture Read() const;

private:
    void Resize(int width, int height);

    bool _isOnSurface = false;
    bool _canResolveOnSurface = true, _isResolveOnSurfaceChecked = false;
    /// The buffers are to be made again at the next picture.
    bool _isStale = false;
    GLenum _multisampledFormat = GL_RGBA8;

    GLint _samples = 0;
    int _width = 0, _height = 0;
    GlFramebuffer _multisampled, _picture;
    GlRenderbuffer _multisampledColor, _color, _depth;
};

} // namespace engine
