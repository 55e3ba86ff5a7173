#include "platform/render/GlProgram.h"

#include "platform/render/GlState.h"
#include "platform/render/QuadData.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

namespace {

/// Draws the quads whose data the program holds, six corners a quad: the corner's number picks the quad, and the
/// attribute says which of its four corners it is.
std::string quadVertexShader(int quads)
{
    return "#version 300 es\nuniform vec4 quads[" + std::to_string(quads * QuadData::VECTORS) + "];\n" + R"(
layout(location = 0) in float inCorner;
out vec2 texel;
out vec4 color;
out vec4 box;
out vec2 style;
flat out int place;
void main() {
    int first = (gl_VertexID / 6) * 6;
    vec2 corner = vec2(mod(inCorner, 2.0), floor(inCorner / 2.0));
    vec4 at = quads[first] + quads[first + 1] * corner.x + quads[first + 2] * corner.y;
    gl_Position = vec4(at.xy, 0.0, 1.0);
    texel = at.zw;
    vec4 extent = quads[first + 3];
    box = vec4((2.0 * corner - 1.0) * extent.xy, extent.zw);
    color = quads[first + 4];
    vec4 marks = quads[first + 5];
    style = marks.xy;
    place = int(marks.z);
})";
}

constexpr const char* FRAGMENT_SHADER_START = R"(#version 300 es
precision highp float;
)";

/// Declares `picture(at)`, which samples the quad's own picture. A sampler can be chosen only by a constant, hence the
/// switch. With more than one picture every case may be worked out for each pixel on a software renderer, so large
/// quads go to a program of one. No texture has smaller levels, so the level is given rather than worked out from
/// neighbours, which the switch would leave undefined.
std::string picturesByPlace(int pictures)
{
    const auto sampler = [](int place) { return "pictures[" + std::to_string(place) + "]"; };
    std::string text = "uniform sampler2D pictures[" + std::to_string(pictures) + "];\nflat in int place;\n";
    if (pictures == 1)
        return text + "vec4 picture(vec2 at) { return texture(" + sampler(0) + ", at); }\n";

    text += "vec4 picture(vec2 at) {\n    switch (place) {\n";
    for (int place = 0; place < pictures; ++place) {
        const bool isLast = place + 1 == pictures;
        text += isLast ? "    default" : "    case " + std::to_string(place);
        text += ": return textureLod(" + sampler(place) + ", at, 0.0);\n";
    }
    return text + "    }\n}\n";
}

constexpr const char* PLAIN_FRAGMENT_SHADER = R"(
in vec2 texel;
in vec4 color;
out vec4 result;
void main() {
    result = picture(texel) * color;
})";

constexpr const char* SHAPED_FRAGMENT_SHADER = R"(
in vec2 texel;
in vec4 color;
in vec4 box;
in vec2 style;
out vec4 result;
void main() {
    vec2 beyondCore = abs(box.xy) - box.zw + style.x;
    float outside = length(max(beyondCore, 0.0)) + min(max(beyondCore.x, beyondCore.y), 0.0) - style.x;
    vec4 fill = picture(texel);
    result = mix(fill, fill.aaaa, style.y) * color * clamp(0.5 - outside, 0.0, 1.0);
})";

void attachShader(GLuint program, GLenum kind, const std::string& text)
{
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(GlState& state, Kind kind, int pictures, int quads)
    : _name(glCreateProgram())
    , _quadCapacity(quads)
    , _units(pictures)
{
    attachShader(_name, GL_VERTEX_SHADER, quadVertexShader(quads));
    attachShader(_name, GL_FRAGMENT_SHADER,
                 FRAGMENT_SHADER_START + picturesByPlace(pictures)
                     + (kind == Kind::Plain ? PLAIN_FRAGMENT_SHADER : SHAPED_FRAGMENT_SHADER));
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        glDeleteProgram(_name);
        throw std::runtime_error(std::string("OpenGL ES 3.0 cannot run the shaders: ") + message.data());
    }

    std::iota(_units.begin(), _units.end(), 0);
    state.useProgram(_name);
    _picturesLocation = glGetUniformLocation(_name, "pictures");
    glUniform1iv(_picturesLocation, pictures, _units.data());
    _quadsLocation = glGetUniformLocation(_name, "quads");
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_name);
}

void GlProgram::readFrom(std::span<const int> units)
{
    const auto count = std::min(units.size(), _units.size());
    if (std::equal(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(count), _units.begin()))
        return;
    std::copy_n(units.begin(), count, _units.begin());
    glUniform1iv(_picturesLocation, static_cast<GLsizei>(count), _units.data());
}

void GlProgram::hold(std::span<const QuadData> quads)
{
    glUniform4fv(_quadsLocation, static_cast<GLsizei>(quads.size() * QuadData::VECTORS), quads.front().origin.data());
}

} // namespace vt
