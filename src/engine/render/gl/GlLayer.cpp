/*
 * Keeps an offscreen colour texture attached to a framebuffer. Begin makes its storage anew when
 * the size changes and clears it all; Resume keeps the content and relies on an earlier Begin for
 * storage and size. Both leave the framebuffer bound.
 */
#include "engine/render/gl/GlLayer.h"

#include <stdexcept>

namespace engine {

void GlLayer::Begin(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        glBindTexture(GL_TEXTURE_2D, _color);
        // Null reserves storage without content. There is just level 0, so the default minifying
        // filter, which reads mipmaps, would leave the texture incomplete.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Copied one to one, so that each pixel reads back its own texel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("The graphics device cannot keep a layer of this size");
    }
    glViewport(0, 0, width, height);
    // glClear obeys the scissor and the colour mask, and GlPainter may have left colour writes off
    // after a depth-only look.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlLayer::Resume(std::span<const Rect> cleared)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, _width, _height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : cleared) {
        glScissor(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Otherwise later drawing would stay confined to the last area.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
