#include "platform/render/GlRenderer.h"

#include "platform/base/Numbers.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/QuadVertex.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>
#include <span>

namespace vt {

static_assert(Batch::MOST_PICTURES <= GlState::UNITS);

struct GlRenderer::Resources {
    /// First, since the textures tell it when they go.
    GlState state;
    GlProgram plain{state, GlProgram::Kind::Plain, 1};
    GlProgram shaped{state, GlProgram::Kind::Shaped, 1};
    GlProgram shapedMany{state, GlProgram::Kind::Shaped, Batch::MOST_PICTURES};
    GlTextureCache textures{state};
    GLuint vertexBuffer = 0;
    /// What the vertex buffer can hold, in bytes.
    std::size_t vertexCapacity = 0;
    /// The triangles of the quads, the same every frame.
    GLuint indexBuffer = 0;
    std::size_t indexedQuads = 0;
    GLuint vertexArray = 0;
    /// The last frame's batches and the corners of their quads, kept with their memory from frame to frame.
    std::vector<Batch> batches;
    std::vector<QuadVertex> vertices;
};

GlRenderer::GlRenderer()
    : _resources(std::make_unique<Resources>())
{
    glGenBuffers(1, &_resources->vertexBuffer);
    glGenBuffers(1, &_resources->indexBuffer);
    glGenVertexArrays(1, &_resources->vertexArray);
    _resources->state.bindVertexArray(_resources->vertexArray);
    // The vertex array keeps it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _resources->indexBuffer);
    _resources->state.bindArrayBuffer(_resources->vertexBuffer);
    // In the order of the shaders' locations.
    const struct {
        GLint size;
        GLenum type;
        std::size_t offset;
    } attributes[] = {
        {4, GL_FLOAT, offsetof(QuadVertex, place)},         // inPlace
        {4, GL_FLOAT, offsetof(QuadVertex, color)},         // inColor
        {4, GL_FLOAT, offsetof(QuadVertex, box)},           // inBox
        {1, GL_FLOAT, offsetof(QuadVertex, radius)},        // inRadius
        {2, GL_UNSIGNED_BYTE, offsetof(QuadVertex, marks)}, // inMarks
    };
    GLuint location = 0;
    for (const auto& attribute : attributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, GL_FALSE, sizeof(QuadVertex), offset);
    }
}

GlRenderer::~GlRenderer()
{
    glDeleteVertexArrays(1, &_resources->vertexArray);
    glDeleteBuffers(1, &_resources->indexBuffer);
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

    const GlTexture canvas(_resources->state, list.width, list.height, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.name(), 0);
    // It was made on the active unit. A texture that is drawn into may not lie where a program could read it, and
    // the programs read from units that earlier batches chose.
    _resources->state.bindTexture(0U);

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

void GlRenderer::clearToBlack(float alpha)
{
    _resources->state.setScissor(std::nullopt);
    _resources->state.setClearAlpha(alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

int GlRenderer::draw(const DrawList& list, const Target& target)
{
    if (list.quads.empty())
        return 0;

    std::vector<Batch>& batches = _resources->batches;
    batchesOf(list, batches);
    const std::vector<Textures> textures = chooseUnits(batches);
    std::vector<QuadVertex>& vertices = _resources->vertices;
    verticesOf(batches, list, vertices);
    GlState& state = _resources->state;
    state.setViewport(target);
    state.bindVertexArray(_resources->vertexArray);
    state.bindArrayBuffer(_resources->vertexBuffer);
    // Filling the buffer that is there costs the browser less than making a new one each frame.
    const std::size_t bytes = vertices.size() * sizeof(QuadVertex);
    if (bytes > _resources->vertexCapacity) {
        _resources->vertexCapacity = std::max(bytes, 2 * _resources->vertexCapacity);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_resources->vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    if (list.quads.size() > _resources->indexedQuads) {
        _resources->indexedQuads = std::max(list.quads.size(), 2 * _resources->indexedQuads);
        const std::vector<std::uint32_t> indices = triangleCorners(_resources->indexedQuads);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }

    std::size_t first = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        prepare(batch, textures[index], target);
        const std::size_t count = batch.items.size() * QuadVertex::INDICES_PER_QUAD;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset);
        first += count;
    }
    const int drawCalls = static_cast<int>(batches.size());
    // Only the memory stays: the batches hold the frame's bitmaps, which must be free to go.
    batches.clear();
    return drawCalls;
}

std::vector<GlRenderer::Textures> GlRenderer::chooseUnits(std::vector<Batch>& batches)
{
    // Uploading binds to the active unit, so every texture is made before the units are read.
    std::vector<Textures> textures(batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const auto& pictures = batches[index].pictures;
        for (std::size_t place = 0; place < pictures.size(); ++place)
            textures[index].at(place) = &_resources->textures.textureOf(*pictures[place].bitmap);
    }

    const auto holds = [&](std::size_t index, unsigned name) {
        const GlTexture* const* first = textures[index].data();
        const auto* last = first + batches[index].pictures.size();
        return std::any_of(first, last, [name](const GlTexture* texture) { return texture->name() == name; });
    };
    // The batch that next wants the texture after this one: in this frame, or else in the next, which is likely to
    // draw what this one does. A texture that this frame does not want is the first to go.
    constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();
    const auto nextWanting = [&](std::size_t index, unsigned name) {
        for (std::size_t later = index + 1; later < batches.size(); ++later) {
            if (holds(later, name))
                return later;
        }
        for (std::size_t next = 0; next <= index; ++next) {
            if (holds(next, name))
                return batches.size() + next;
        }
        return NEVER;
    };

    std::array<std::optional<unsigned>, GlState::UNITS> bound;
    for (int unit = 0; unit < GlState::UNITS; ++unit)
        bound.at(unit) = _resources->state.boundTexture(unit);
    for (std::size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        const std::size_t pictures = batch.pictures.size();
        std::array<bool, GlState::UNITS> isTaken{};
        std::array<bool, Batch::MOST_PICTURES> isPlaced{};
        // A picture that is bound already stays on its unit.
        for (std::size_t place = 0; place < pictures; ++place) {
            const unsigned name = textures[index].at(place)->name();
            for (int unit = 0; unit < GlState::UNITS && !isPlaced.at(place); ++unit) {
                if (!isTaken.at(unit) && bound.at(unit) == name) {
                    batch.units.at(place) = unit;
                    isTaken.at(unit) = isPlaced.at(place) = true;
                }
            }
        }
        // Each of the others takes the unit whose texture is wanted again the latest.
        for (std::size_t place = 0; place < pictures; ++place) {
            if (isPlaced.at(place))
                continue;
            int chosen = -1;
            std::size_t chosenWant = 0;
            for (int unit = 0; unit < GlState::UNITS; ++unit) {
                if (isTaken.at(unit))
                    continue;
                if (!bound.at(unit)) {
                    chosen = unit;
                    break;
                }
                const std::size_t want = nextWanting(index, *bound.at(unit));
                if (chosen < 0 || want > chosenWant) {
                    chosen = unit;
                    chosenWant = want;
                }
            }
            batch.units.at(place) = chosen;
            isTaken.at(chosen) = true;
            bound.at(chosen) = textures[index].at(place)->name();
        }
    }
    return textures;
}

void GlRenderer::prepare(const Batch& batch, const Textures& textures, const Target& target)
{
    const Batch::State& wanted = batch.state;
    GlState& state = _resources->state;
    GlProgram& program = wanted.isOpaque  ? _resources->plain
                         : wanted.isLarge ? _resources->shaped
                                          : _resources->shapedMany;
    state.useProgram(program.name());
    program.readFrom(std::span(batch.units).first(batch.pictures.size()));
    // Beginning with the active unit saves a call to make another active.
    std::array<int, Batch::MOST_PICTURES> order{};
    const auto places = order.begin() + static_cast<std::ptrdiff_t>(batch.pictures.size());
    std::iota(order.begin(), places, 0);
    std::stable_partition(order.begin(), places,
                          [&](int place) { return batch.units.at(place) == state.activeUnit(); });
    for (auto place = order.begin(); place != places; ++place) {
        const Batch::Picture& picture = batch.pictures[*place];
        textures.at(*place)->bind(batch.units.at(*place), picture.repeats, picture.isSmooth);
    }
    state.setBlending(!wanted.isOpaque);
    std::optional<GlBox> scissor;
    if (wanted.clip) {
        const int left = roundToInt(wanted.clip->x);
        const int bottom = roundToInt(wanted.clip->bottom());
        scissor = GlBox{target.left + left, target.bottom + target.height - bottom,
                        roundToInt(wanted.clip->right()) - left, bottom - roundToInt(wanted.clip->y)};
    }
    state.setScissor(scissor);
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
