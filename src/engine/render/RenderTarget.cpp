/*
 * Makes an off-screen framebuffer with colour and depth, and copies its colour to another. With
 * one sample the colour is a texture that shaders can read; with more it is a renderbuffer, to be
 * resolved through `CopyTo`.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

// Attaches to the framebuffer bound at the time, so the target's own must be bound before.
GLuint AttachBuffer(GLenum attachment, GLenum format, Size size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

RenderTarget::RenderTarget(Engine::Size size, int samples) : _size(size) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 where the context allows 4 gives 4; 0 or less gives 1.
    _samples = std::clamp(samples, 1, std::max(most, 1));
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (_samples > 1) {
        _color = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, _samples);
    } else {
        glGenTextures(1, &_colorTexture);
        glBindTexture(GL_TEXTURE_2D, _colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    }
    // Takes the clamped count, since GL calls a framebuffer incomplete when its attachments differ
    // in samples.
    _depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, _samples);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    // One of the two colour names is still 0, which GL ignores on deletion.
    glDeleteRenderbuffers(1, &_color);
    glDeleteTextures(1, &_colorTexture);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::CopyTo(unsigned framebuffer, Viewport area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Filters only when the size changes. From a multisampled target GL accepts only an area equal
    // to the source rectangle, offset included.
    glBlitFramebuffer(0, 0, _size.width, _size.height, area.x, area.y, area.x + area.size.width,
                      area.y + area.size.height, GL_COLOR_BUFFER_BIT, area.size == _size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

} // namespace Engine
