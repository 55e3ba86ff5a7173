/*
 * Owns one OpenGL texture name from construction to destruction, and binds through the shared
 * state so that its record stays true.
 */
#include "platform/render/GlTexture.h"

#include <GLES3/gl3.h>

namespace vt {

GlTexture::GlTexture(GlState& state, int columns, int rows, const Pixel* pixels)
    : _state(state)
    , _bytes(sizeof(Pixel) * columns * rows)
{
    glGenTextures(1, &_name);
    _state.bindTexture(_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, columns, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &_name);
    _state.forgetTexture(_name);
}

void GlTexture::bind(int unit, bool repeats, bool isSmooth)
{
    _state.bindTexture(unit, _name);
    // Sampling belongs to the texture, not the unit, so it carries over when the unit changes.
    if (_sampling == std::pair(repeats, isSmooth))
        return;

    _sampling = {repeats, isSmooth};
    // The bind returns early if the texture was already there, and the parameters would then go to
    // another unit's texture.
    _state.activateUnit(unit);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, isSmooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace vt
