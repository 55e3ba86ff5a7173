#pragma once

#include "platform/render/GlTexture.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vt {

/// The textures of the bitmaps that have been drawn. It does not keep a bitmap alive.
class GlTextureCache {
public:
    /// The state must outlive the cache.
    explicit GlTextureCache(GlState& state);

    /// Uploads the bitmap the first time. A white pixel for none.
    GlTexture& textureOf(const BitmapPtr& bitmap);

    /// Frees the textures whose bitmaps have died.
    void sweep();

    /// How many uploads there have been since the last call.
    int takeUploadCount();
    std::size_t bytes() const { return _bytes; }

private:
    /// A texture that a frame drew, to be found again without a search of the map.
    struct Recent {
        std::weak_ptr<Bitmap> bitmap;
        GlTexture* texture = nullptr;
    };
    /// More than a frame draws.
    static constexpr std::size_t MOST_RECENT = 32;

    void remember(const BitmapPtr& bitmap, GlTexture& texture);

    std::map<std::weak_ptr<Bitmap>, GlTexture, std::owner_less<>> _textures;
    GlState& _state;
    GlTexture _white;
    int _maxSide = 0;
    int _uploads = 0;
    /// Of the textures in the map, kept as they come and go since it is asked every frame.
    std::size_t _bytes = 0;
    /// Bitmap::deaths() at the last sweep.
    std::uint64_t _deathsSwept = 0;
    /// Emptied whenever the map loses a texture.
    std::vector<Recent> _recent;
    std::size_t _nextForgotten = 0;
};

} // namespace vt
