#include "platform/render/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace vt {

namespace {

constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};

} // namespace

GlTextureCache::GlTextureCache(GlState& state)
    : _state(state)
    , _white(state, 1, 1, &WHITE_PIXEL)
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxSide);
}

GlTexture& GlTextureCache::textureOf(const BitmapPtr& bitmap)
{
    if (!bitmap)
        return _white;
    // Only the owners are compared, which needs no look at the bitmaps nor at the map's scattered nodes.
    const auto isOf = [&bitmap](const Recent& recent) {
        return !recent.bitmap.owner_before(bitmap) && !bitmap.owner_before(recent.bitmap);
    };
    if (const auto recent = std::find_if(_recent.begin(), _recent.end(), isOf); recent != _recent.end())
        return *recent->texture;
    if (const auto found = _textures.find(bitmap); found != _textures.end()) {
        remember(bitmap, found->second);
        return found->second;
    }
    // One whose pixels were released before this renderer saw them is drawn as a quad without a picture is.
    if (!bitmap->hasPixels())
        return _white;

    // On a device that cannot hold it, a softer picture is better than none.
    const double side = std::max(bitmap->columns(), bitmap->rows());
    const BitmapPtr fitting = side > _maxSide ? bitmap->scaled(_maxSide / side) : bitmap;
    ++_uploads;
    GlTexture& texture =
        _textures.try_emplace(bitmap, _state, fitting->columns(), fitting->rows(), fitting->pixels().data())
            .first->second;
    _bytes += texture.bytes();
    remember(bitmap, texture);
    return texture;
}

void GlTextureCache::remember(const BitmapPtr& bitmap, GlTexture& texture)
{
    if (_recent.size() < MOST_RECENT)
        _recent.push_back({bitmap, &texture});
    else
        _recent[_nextForgotten++ % MOST_RECENT] = {bitmap, &texture};
}

void GlTextureCache::sweep()
{
    // Nearly every frame no bitmap at all has died.
    const std::uint64_t deaths = Bitmap::deaths();
    if (std::exchange(_deathsSwept, deaths) == deaths)
        return;
    _recent.clear();
    std::erase_if(_textures, [this](const auto& entry) {
        const bool isDead = entry.first.expired();
        if (isDead)
            _bytes -= entry.second.bytes();
        return isDead;
    });
}

int GlTextureCache::takeUploadCount()
{
    return std::exchange(_uploads, 0);
}

} // namespace vt
