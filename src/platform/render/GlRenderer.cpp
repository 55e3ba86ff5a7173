#include "platform/render/GlRenderer.h"

#include "platform/base/Numbers.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/QuadData.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

namespace vt {

static_assert(Batch::MOST_PICTURES <= GlState::UNITS);

namespace {

/// The most quads that a program holds at a time. More would let a busy frame fill its programs fewer times, with a
/// longer array for the driver to keep. An OpenGL ES 3.0 context need offer a vertex shader only 256 vectors, which
/// hold 41 quads.
constexpr int MOST_QUADS = 256;

int quadCapacity()
{
    GLint vectors = 0;
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vectors);
    // A driver may keep a few for itself.
    constexpr int KEPT = 8;
    return std::clamp((vectors - KEPT) / QuadData::VECTORS, 1, MOST_QUADS);
}

/// Which of its four corners each corner that a quad's two triangles are drawn from is, for so many quads.
std::vector<std::uint8_t> cornersOf(int quads)
{
    constexpr std::array<std::uint8_t, QuadData::CORNERS_DRAWN> TRIANGLES{0, 1, 2, 2, 1, 3};
    std::vector<std::uint8_t> corners;
    corners.reserve(static_cast<std::size_t>(quads) * TRIANGLES.size());
    for (int quad = 0; quad < quads; ++quad)
        corners.insert(corners.end(), TRIANGLES.begin(), TRIANGLES.end());
    return corners;
}

} // namespace

struct GlRenderer::Resources {
    /// First, since the textures tell it when they go.
    GlState state;
    int quads = quadCapacity();
    /// By their ProgramIndex.
    std::array<GlProgram, PROGRAMS> programs{GlProgram{state, GlProgram::Kind::Plain, 1, quads},
                                             GlProgram{state, GlProgram::Kind::Shaped, 1, quads},
                                             GlProgram{state, GlProgram::Kind::Shaped, Batch::MOST_PICTURES, quads}};
    GlTextureCache textures{state};
    /// The corners' numbers within their quads, the same every frame.
    GLuint cornerBuffer = 0;
    GLuint vertexArray = 0;

    /// The frame's batches, their textures and their quads' data, kept with their memory from frame to frame.
    FrameBatches batches;
    std::vector<Textures> batchTextures;
    std::vector<QuadData> quadData;
    std::vector<Load> loads;
    std::vector<Piece> pieces;
};

GlRenderer::GlRenderer()
    : _resources(std::make_unique<Resources>())
{
    Resources& resources = *_resources;
    glGenBuffers(1, &resources.cornerBuffer);
    glGenVertexArrays(1, &resources.vertexArray);
    resources.state.bindVertexArray(resources.vertexArray);
    resources.state.bindArrayBuffer(resources.cornerBuffer);
    const std::vector<std::uint8_t> corners = cornersOf(resources.quads);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size()), corners.data(), GL_STATIC_DRAW);
    // The vertex array keeps it, as the shaders' inCorner.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
}

GlRenderer::~GlRenderer()
{
    glDeleteVertexArrays(1, &_resources->vertexArray);
    glDeleteBuffers(1, &_resources->cornerBuffer);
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

GlRenderer::ProgramIndex GlRenderer::programOf(const Batch::State& state)
{
    return state.isOpaque ? PLAIN : state.isLarge ? SHAPED : SHAPED_MANY;
}

void GlRenderer::planLoads(const std::vector<Batch>& batches)
{
    // A program's load takes the batches after it that the same program draws, as long as they fit, so a frame that
    // is not busy fills each program once. A batch that does not fit goes on in the next load.
    std::vector<Load>& loads = _resources->loads;
    std::vector<Piece>& pieces = _resources->pieces;
    loads.clear();
    pieces.clear();
    const auto capacity = static_cast<std::size_t>(_resources->quads);
    std::array<std::optional<std::size_t>, PROGRAMS> openLoads;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const ProgramIndex drawnBy = programOf(batches[index].state);
        std::optional<std::size_t>& open = openLoads.at(drawnBy);
        const std::size_t items = batches[index].items.size();
        for (std::size_t item = 0; item < items;) {
            if (!open || loads[*open].count == capacity) {
                open = loads.size();
                loads.push_back({drawnBy});
            }
            Load& load = loads[*open];
            const std::size_t count = std::min(items - item, capacity - load.count);
            pieces.push_back({index, *open, item, load.count, count});
            load.count += count;
            item += count;
        }
    }
    std::size_t first = 0;
    for (Load& load : loads) {
        load.first = first;
        first += load.count;
    }
}

int GlRenderer::draw(const DrawList& list, const Target& target)
{
    if (list.quads.empty())
        return 0;

    _resources->batches.build(list);
    std::vector<Batch>& batches = _resources->batches.batches();
    std::vector<Textures>& textures = _resources->batchTextures;
    chooseUnits(batches, textures);
    planLoads(batches);
    const std::vector<Load>& loads = _resources->loads;
    const std::vector<Piece>& pieces = _resources->pieces;
    std::vector<QuadData>& quadData = _resources->quadData;
    quadData.resize(loads.back().first + loads.back().count);
    for (const Piece& piece : pieces) {
        const auto items = std::span(batches[piece.batch].items).subspan(piece.firstItem, piece.count);
        quadDataOf(items, list.width, list.height, &quadData[loads[piece.load].first + piece.place]);
    }

    GlState& state = _resources->state;
    state.setViewport(target);
    state.bindVertexArray(_resources->vertexArray);
    std::optional<std::size_t> prepared;
    // What each program holds is this frame's.
    std::array<std::optional<std::size_t>, PROGRAMS> held;
    for (const Piece& piece : pieces) {
        if (prepared != piece.batch) {
            prepare(batches[piece.batch], textures[piece.batch], target);
            prepared = piece.batch;
        }
        const Load& load = loads[piece.load];
        if (held.at(load.program) != piece.load) {
            _resources->programs.at(load.program).hold(std::span(quadData).subspan(load.first, load.count));
            held.at(load.program) = piece.load;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(piece.place * QuadData::CORNERS_DRAWN),
                     static_cast<GLsizei>(piece.count * QuadData::CORNERS_DRAWN));
    }
    const int drawCalls = static_cast<int>(pieces.size());
    _resources->batches.clear();
    return drawCalls;
}

void GlRenderer::chooseUnits(std::vector<Batch>& batches, std::vector<Textures>& textures)
{
    // Uploading binds to the active unit, so every texture is made before the units are read.
    textures.resize(batches.size());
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
        // A picture that is bound already stays on its unit, which is nearly always the one last chosen for it.
        for (std::size_t place = 0; place < pictures; ++place) {
            GlTexture& texture = *textures[index].at(place);
            const auto holds = [&](int unit) {
                return unit >= 0 && !isTaken.at(unit) && bound.at(unit) == texture.name();
            };
            int unit = texture.lastUnit();
            for (int other = 0; !holds(unit) && other < GlState::UNITS; ++other)
                unit = other;
            if (holds(unit)) {
                batch.units.at(place) = unit;
                isTaken.at(unit) = isPlaced.at(place) = true;
                texture.setLastUnit(unit);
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
            textures[index].at(place)->setLastUnit(chosen);
        }
    }
}

void GlRenderer::prepare(const Batch& batch, const Textures& textures, const Target& target)
{
    const Batch::State& wanted = batch.state;
    GlState& state = _resources->state;
    GlProgram& drawing = _resources->programs.at(programOf(wanted));
    state.useProgram(drawing.name());
    drawing.readFrom(std::span(batch.units).first(batch.pictures.size()));
    // Beginning with the active unit saves a call to make another active.
    const std::size_t pictures = batch.pictures.size();
    const int active = state.activeUnit();
    const auto bind = [&](std::size_t place) {
        const Batch::Picture& picture = batch.pictures[place];
        textures.at(place)->bind(batch.units.at(place), picture.repeats, picture.isSmooth);
    };
    for (std::size_t place = 0; place < pictures; ++place) {
        if (batch.units.at(place) == active)
            bind(place);
    }
    for (std::size_t place = 0; place < pictures; ++place) {
        if (batch.units.at(place) != active)
            bind(place);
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
