#pragma once

#include "platform/render/DrawList.h"

#include <array>

namespace vt {

/// Quads that one draw call can draw: a few pictures, each on a texture unit of its own, with the same blending and
/// scissor.
struct Batch {
    /// What a batch of small quads may hold. A software renderer may sample each of them for every pixel.
    static constexpr int MOST_PICTURES = 4;

    struct State {
        /// Hides what lies under it, and is drawn without blending by the cheaper shader. The dearer one draws the
        /// rest, rounded, turned, silhouettes and plain boxes alike, so that these need not be parted.
        bool isOpaque = false;
        /// Covers enough of the target that sampling pictures it does not show would cost.
        bool isLarge = false;
        /// None when the quads lie wholly inside their clips.
        std::optional<Rect> clip;

        /// Drawn by a program that samples one picture.
        bool holdsOnePicture() const { return isOpaque || isLarge; }

        friend bool operator==(const State&, const State&) = default;
    };

    /// A bitmap as a quad samples it. A texture samples one way at a time, so a batch holds a bitmap only once.
    struct Picture {
        /// The bitmap of a quad of the list, which holds it while the batch lives. Batches are made anew every
        /// frame, and a plain pointer costs nothing to copy.
        const BitmapPtr* bitmap = nullptr;
        bool repeats = false;
        bool isSmooth = true;

        bool isOf(const Bitmap* other) const { return bitmap->get() == other; }
        friend bool operator==(const Picture& one, const Picture& other)
        {
            return one.isOf(other.bitmap->get()) && one.repeats == other.repeats && one.isSmooth == other.isSmooth;
        }
    };

    struct Item {
        const Quad* quad = nullptr;
        /// The place of its picture in `pictures`.
        int picture = 0;
        /// The box around the quad, in pixels.
        Rect area;
    };

    /// The pictures by their places, kept without allocating: batches are made anew every frame.
    class Pictures {
    public:
        std::size_t size() const { return _count; }
        const Picture& operator[](std::size_t place) const { return _pictures.at(place); }
        void push_back(const Picture& picture) { _pictures.at(_count++) = picture; }
        const Picture* begin() const { return _pictures.data(); }
        const Picture* end() const { return _pictures.data() + _count; }

    private:
        std::array<Picture, MOST_PICTURES> _pictures;
        std::size_t _count = 0;
    };

    State state;
    /// One for an opaque or a large batch.
    Pictures pictures;
    /// The texture unit of each picture, by its place. The renderer chooses them so that a picture that is bound
    /// already, by this frame or the one before, stays where it is.
    std::array<int, MOST_PICTURES> units{};
    /// In the order in which they are drawn.
    std::vector<Item> items;
    /// The box around the items' areas: what lies outside it overlaps none of them.
    Rect bounds;

    /// Whether any of the items overlaps the area.
    bool overlaps(const Rect& area) const;
};

/// Whether the quad's outline crosses pixels, so that it has to be smoothed.
bool hasSoftEdges(const Quad& quad);

/// The batches of a frame, made anew each frame in the memory of the last: a frame makes dozens of them and their
/// lists of items.
class FrameBatches {
public:
    /// Groups the list into few batches that give the same picture, in place of those held. Within a batch the quads
    /// are drawn in their order, so a quad joins the last batch of its state while that has room for its picture. It
    /// joins an earlier one only if it overlaps nothing that is drawn in between.
    void build(const DrawList& list);
    /// Lets go of the list's quads and bitmaps, which must be free to go, and keeps the memory.
    void clear();

    std::vector<Batch>& batches() { return _batches; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    void add(const Batch::State& state, const Batch::Picture& picture, const Quad& quad, const Rect& area);
    void mergeForward();
    /// Drops the batch, keeping the memory of its items.
    void drop(std::size_t index);

    std::vector<Batch> _batches;
    /// Emptied lists of items, with their memory.
    std::vector<std::vector<Batch::Item>> _spareItems;
};

} // namespace vt
