#pragma once

#include "engine/render/CanvasMesh.h"

#include <span>

namespace engine {

class Renderer;
struct Viewpoint;

/// What one picture cost.
struct PictureStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws pictures with the OpenGL ES 3 context that is current for its whole life: the scene as the main camera sees
/// it, then the canvases. Multisampled, except on a software rasteriser.
class Graphics {
public:
    /// Throws when a shader does not compile.
    Graphics();
    ~Graphics();
    /// Null while there is none.
    static Graphics* Current();

    /// Draws a picture of that size, in pixels, and keeps it.
    PictureStats Draw(int width, int height, const CanvasPicture& canvases);
    /// Copies the picture to the middle of the window's surface.
    void CopyToSurface(int surfaceWidth, int surfaceHeight);
    /// Draws the next pictures straight into the window's own buffers, which then need depth and the picture's size,
    /// so that the device keeps no picture of its own beside them. A multisampled picture is drawn apart and resolved
    /// into them.
    void SetDrawingOnSurface(bool isOnSurface);
    /// Returns once the device has done all that it was given.
    void Finish();
    Texture ReadPicture();
    /// Draws just these on a transparent square, in daylight, and leaves the kept picture alone.
    Texture DrawApart(std::span<const Renderer* const> renderers, const Viewpoint& viewpoint, int side);

    /// Leaves out sky and fog, so that the picture is transparent around what is drawn.
    void SetTransparentBackground(bool isTransparent);

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

} // namespace engine
