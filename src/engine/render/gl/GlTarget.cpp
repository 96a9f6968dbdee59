#include "engine/render/gl/GlTarget.h"

namespace engine {

namespace {

constexpr GLint WANTED_SAMPLES = 4;
/// Beside a portrait picture in a wide window.
constexpr Color MARGIN_COLOR = Color::Hex(0x1F2352);

bool IsSoftwareRasteriser()
{
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

void Clear(Color color)
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

GlTarget::GlTarget()
{
    glGetIntegerv(GL_MAX_SAMPLES, &_samples);
    _samples = IsSoftwareRasteriser() ? 0 : std::min(_samples, WANTED_SAMPLES);
}

void GlTarget::Begin(int width, int height, Color background, bool isOnSurface)
{
    const bool wasOnSurface = _isOnSurface;
    _isOnSurface = isOnSurface && _canResolveOnSurface;
    if (width != _width || height != _height || _isOnSurface != wasOnSurface || _isStale)
        Resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _multisampled : _isOnSurface ? 0 : static_cast<GLuint>(_picture));
    glViewport(0, 0, width, height);
    Clear(background);
}

void GlTarget::End()
{
    if (_samples == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    if (_isOnSurface) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (_isResolveOnSurfaceChecked)
            return;
        _isResolveOnSurfaceChecked = true;
        if (glGetError() == GL_NO_ERROR)
            return;
        // Where the window's buffers still do not match the multisampled one, the picture is resolved into a buffer of
        // ours and copied, as with margins.
        // This picture is resolved in the format it was drawn in; the next ones are drawn in our picture's again.
        _canResolveOnSurface = _isOnSurface = false;
        _isStale = true;
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, _multisampledFormat, _width, _height);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _picture);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::CopyToSurface(int surfaceWidth, int surfaceHeight) const
{
    if (_isOnSurface)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (surfaceWidth != _width || surfaceHeight != _height)
        Clear(MARGIN_COLOR);
    if (_width == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
    const int left = (surfaceWidth - _width) / 2, bottom = (surfaceHeight - _height) / 2;
    glBlitFramebuffer(0, 0, _width, _height, left, bottom, left + _width, bottom + _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Texture GlTarget::Read() const
{
    Texture picture(_width, _height);
    if (_width == 0)
        return picture;
    const std::span<std::uint8_t> pixels = picture.EditPixels();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _isOnSurface ? 0 : static_cast<GLuint>(_picture));
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        if (const int alpha = pixels[pixel + 3]; alpha > 0 && alpha < 255)
            for (std::uint8_t& channel : pixels.subspan(pixel, 3))
                channel = static_cast<std::uint8_t>(std::min(channel * 255 / alpha, 255));
    return picture;
}

void GlTarget::Resize(int width, int height)
{
    _width = width;
    _height = height;
    _isStale = false;
    // On the surface the window's buffers take the place of ours: its colour holds the picture, or the resolved one,
    // and its depth serves a picture that is not multisampled.
    const auto attach = [&](GLuint renderbuffer, GLenum attachment, GLenum format, GLint samples, bool isKept) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, isKept ? width : 0, isKept ? height : 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    // Multisampled buffers are resolved only into ones of the same format, so one resolved on the surface takes the
    // window's, which may have no alpha.
    GLint surfaceAlpha = 8;
    if (_isOnSurface && _samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &surfaceAlpha);
    }
    _multisampledFormat = surfaceAlpha > 0 ? GL_RGBA8 : GL_RGB8;
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, !_isOnSurface);
    if (_samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        attach(_multisampledColor, GL_COLOR_ATTACHMENT0, _multisampledFormat, _samples, true);
    }
    attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _samples, !_isOnSurface || _samples > 0);
    if ((!_isOnSurface || _samples > 0) && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics device cannot draw a picture of this size");
}

} // namespace engine
