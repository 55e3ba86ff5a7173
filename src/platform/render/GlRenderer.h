#pragma once

#include "platform/render/Batches.h"
#include "platform/render/GlState.h"
#include "platform/render/IRenderer.h"

namespace vt {

class GlTexture;

/// The renderer for OpenGL ES 3.0 and WebGL 2. Its context must be current from its construction to its destruction.
/// Frames go to the framebuffer that is bound.
class GlRenderer final : public IRenderer {
public:
    /// Throws std::runtime_error when the context cannot run the shaders.
    GlRenderer();
    ~GlRenderer() override;

    /// The window's height in real pixels. A host that does not tell is taken to centre the viewport exactly.
    void setSurfaceHeight(int height) { _surfaceHeight = height; }

    void drawFrame(const DrawList& list, const Rect& viewport) override;
    BitmapPtr readFrame() override;
    std::vector<Pixel> drawOffscreen(const DrawList& list) override;
    void upload(const BitmapPtr& bitmap) override;
    std::string driverDescription() const override;
    RenderStatistics statistics() const override;

private:
    struct Resources;

    /// Where a list goes in a framebuffer.
    using Target = GlBox;

    void clearToBlack(float alpha);
    /// The textures of each batch's pictures, by their places.
    using Textures = std::array<GlTexture*, Batch::MOST_PICTURES>;

    enum ProgramIndex { PLAIN, SHAPED, SHAPED_MANY, PROGRAMS };
    /// What one program holds of the frame's quads at a time: the quads of `count` items, from `first` on in the
    /// frame's quad data.
    struct Load {
        ProgramIndex program = PLAIN;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    /// One draw call: items of a batch, from the program's load.
    struct Piece {
        std::size_t batch = 0;
        std::size_t load = 0;
        std::size_t firstItem = 0;
        /// Where the first of them lies in the load.
        std::size_t place = 0;
        std::size_t count = 0;
    };

    static ProgramIndex programOf(const Batch::State& state);
    /// Shares the batches' items among loads and draw calls.
    void planLoads(const std::vector<Batch>& batches);
    int draw(const DrawList& list, const Target& target);
    /// Fills `textures` with the textures of the batches' pictures.
    void chooseUnits(std::vector<Batch>& batches, std::vector<Textures>& textures);
    void prepare(const Batch& batch, const Textures& textures, const Target& target);
    static std::vector<Pixel> read(const Target& target);

    std::unique_ptr<Resources> _resources;
    std::optional<int> _surfaceHeight;
    Target _frame;
    RenderStatistics _statistics;
};

} // namespace vt
