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
    _isOnSurface = isOnSurface && _samples == 0;
    if (_isOnSurface) {
        Release();
        _surfaceSize = {width, height};
    } else if (width != _width || height != _height) {
        Resize(width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _isOnSurface ? 0 : _samples > 0 ? _multisampled : _picture);
    glViewport(0, 0, width, height);
    Clear(background);
}

void GlTarget::End() const
{
    if (_samples == 0 || _isOnSurface)
        return;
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
    const glm::ivec2 size = _isOnSurface ? _surfaceSize : glm::ivec2(_width, _height);
    Texture picture(size.x, size.y);
    if (size.x == 0)
        return picture;
    const std::span<std::uint8_t> pixels = picture.EditPixels();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _isOnSurface ? 0 : static_cast<GLuint>(_picture));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        if (const int alpha = pixels[pixel + 3]; alpha > 0 && alpha < 255)
            for (std::uint8_t& channel : pixels.subspan(pixel, 3))
                channel = static_cast<std::uint8_t>(std::min(channel * 255 / alpha, 255));
    return picture;
}

void GlTarget::Release()
{
    if (_width == 0)
        return;
    _width = _height = 0;
    for (const auto& [renderbuffer, format] : {std::pair<GLuint, GLenum>(_color, GL_RGBA8),
                                               {_multisampledColor, GL_RGBA8},
                                               {_depth, GL_DEPTH_COMPONENT24}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, 0, 0);
    }
}

void GlTarget::Resize(int width, int height)
{
    _width = width;
    _height = height;
    const auto attach = [&](GLuint renderbuffer, GLenum attachment, GLenum format, GLint samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    if (_samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        attach(_multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, _samples);
    }
    attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics device cannot draw a picture of this size");
}

} // namespace engine
