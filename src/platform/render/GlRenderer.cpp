#include "platform/render/GlRenderer.h"

#include "platform/base/Numbers.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/QuadVertex.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace vt {

namespace {

void setCapability(GLenum capability, bool isOn)
{
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

void clearToBlack(float alpha)
{
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

struct GlRenderer::Resources {
    GlProgram plain{GlProgram::Kind::Plain};
    GlProgram shaped{GlProgram::Kind::Shaped};
    GlTextureCache textures;
    GLuint vertexBuffer = 0;
    GLuint vertexArray = 0;
};

GlRenderer::GlRenderer()
    : _resources(std::make_unique<Resources>())
{
    glGenBuffers(1, &_resources->vertexBuffer);
    glGenVertexArrays(1, &_resources->vertexArray);
    glBindVertexArray(_resources->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _resources->vertexBuffer);
    for (GLuint index = 0; index < QuadVertex::ATTRIBUTES; ++index) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(index * sizeof(QuadVertex::place));
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), offset);
    }
}

GlRenderer::~GlRenderer()
{
    glDeleteVertexArrays(1, &_resources->vertexArray);
    glDeleteBuffers(1, &_resources->vertexBuffer);
}

void GlRenderer::drawFrame(const DrawList& list, const Rect& viewport)
{
    const int top = roundToInt(viewport.y);
    _frame = {roundToInt(viewport.x), _surfaceHeight ? *_surfaceHeight - top - list.height : top, list.width,
              list.height};

    GlTextureCache& textures = _resources->textures;
    textures.sweep();
    clearToBlack(1);
    const int drawCalls = draw(list, _frame);
    _statistics = {drawCalls, textures.takeUploadCount(), textures.bytes()};
}

BitmapPtr GlRenderer::readFrame()
{
    return std::make_shared<Bitmap>(_frame.width, _frame.height, read(_frame));
}

std::vector<Pixel> GlRenderer::drawOffscreen(const DrawList& list)
{
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);

    const GlTexture canvas(list.width, list.height, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.name(), 0);

    const Target target{0, 0, list.width, list.height};
    clearToBlack(0);
    draw(list, target);
    std::vector<Pixel> pixels = read(target);

    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

void GlRenderer::upload(const BitmapPtr& bitmap)
{
    _resources->textures.textureOf(bitmap);
}

std::string GlRenderer::driverDescription() const
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

RenderStatistics GlRenderer::statistics() const
{
    return _statistics;
}

int GlRenderer::draw(const DrawList& list, const Target& target)
{
    if (list.quads.empty())
        return 0;

    const std::vector<Batch> batches = batchesOf(list);
    const std::vector<QuadVertex> vertices = verticesOf(batches, list);
    glViewport(target.left, target.bottom, target.width, target.height);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_resources->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _resources->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);

    GLint first = 0;
    for (const Batch& batch : batches) {
        prepare(batch, target);
        const GLsizei count = static_cast<GLsizei>(batch.quads.size()) * QuadVertex::PER_QUAD;
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    return static_cast<int>(batches.size());
}

void GlRenderer::prepare(const Batch& batch, const Target& target)
{
    const Batch::State& state = batch.state;
    (state.isShaped ? _resources->shaped : _resources->plain).use();
    _resources->textures.textureOf(state.bitmap).bind(state.repeats, state.isSmooth);
    setCapability(GL_BLEND, !state.isOpaque);
    setCapability(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        const int left = roundToInt(state.clip->x);
        const int bottom = roundToInt(state.clip->bottom());
        glScissor(target.left + left, target.bottom + target.height - bottom, roundToInt(state.clip->right()) - left,
                  bottom - roundToInt(state.clip->y));
    }
}

std::vector<Pixel> GlRenderer::read(const Target& target)
{
    std::vector<Pixel> pixels(static_cast<std::size_t>(target.width) * target.height);
    glReadPixels(target.left, target.bottom, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](std::ptrdiff_t index) { return pixels.data() + index * target.width; };
    for (int upper = 0; upper < target.height / 2; ++upper)
        std::swap_ranges(row(upper), row(upper + 1), row(target.height - 1 - upper));
    return pixels;
}

} // namespace vt
