#include "platform/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace vt {

namespace {

constexpr const char* QUAD_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inBox;
layout(location = 3) in vec4 inStyle;
out vec2 texel;
out vec4 color;
out vec4 box;
out vec2 style;
void main() {
    gl_Position = vec4(inPlace.xy, 0.0, 1.0);
    texel = inPlace.zw;
    color = inColor;
    box = inBox;
    style = inStyle.xy;
})";

constexpr const char* PLAIN_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D bitmap;
in vec2 texel;
in vec4 color;
out vec4 result;
void main() {
    result = texture(bitmap, texel) * color;
})";

constexpr const char* SHAPED_FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D bitmap;
in vec2 texel;
in vec4 color;
in vec4 box;
in vec2 style;
out vec4 result;
void main() {
    vec2 beyondCore = abs(box.xy) - box.zw + style.x;
    float outside = length(max(beyondCore, 0.0)) + min(max(beyondCore.x, beyondCore.y), 0.0) - style.x;
    vec4 fill = texture(bitmap, texel);
    result = mix(fill, fill.aaaa, style.y) * color * clamp(0.5 - outside, 0.0, 1.0);
})";

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(Kind kind)
    : _name(glCreateProgram())
{
    attachShader(_name, GL_VERTEX_SHADER, QUAD_VERTEX_SHADER);
    attachShader(_name, GL_FRAGMENT_SHADER, kind == Kind::Plain ? PLAIN_FRAGMENT_SHADER : SHAPED_FRAGMENT_SHADER);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        glDeleteProgram(_name);
        throw std::runtime_error(std::string("OpenGL ES 3.0 cannot run the shaders: ") + message.data());
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_name);
}

} // namespace vt
