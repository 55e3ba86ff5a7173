#include "kelp/mvc/proxies/LibraryProxy.h"

#include "kelp/data/AssetType.h"
#include "platform/display/Bitmap.h"

namespace vt {

namespace {

constexpr int FALLBACK_SIDE = 100;
constexpr Color FALLBACK_COLOR = 0x0000FF;

// Keeps the latest match until one overrides the default. With A, B and C serving a name in that
// order and only B overriding, B answers and C is not asked; with none overriding, C answers. The
// result is null when nobody matches, and otherwise borrowed from the list, which goes on owning
// it.
const IAssetGenerator* providerOf(const LibraryModel::Generators& generators, std::string_view name)
{
    const IAssetGenerator* candidate = nullptr;
    for (const auto& generator : generators) {
        if (!generator->hasAsset(name))
            continue;
        candidate = generator.get();
        if (generator->overridesDefault())
            break;
    }
    return candidate;
}

} // namespace

LibraryProxy::LibraryProxy()
    : Proxy(PROXY_NAME)
{
}

void LibraryProxy::addAssetGenerator(std::shared_ptr<IAssetGenerator> generator)
{
    const std::string_view type = generator->getAssetType();
    if (type == AssetType::FONT_ASSET)
        _model->fontGenerators.push_back(std::move(generator));
    else if (type == AssetType::BITMAP_ASSET)
        _model->bitmapGenerators.push_back(std::move(generator));
    else if (type == AssetType::SOUND_ASSET)
        _model->soundGenerators.push_back(std::move(generator));
}

TextFormat LibraryProxy::getFontAsset(std::string_view name, double size, Color colour, TextAlign align) const
{
    const IAssetGenerator* provider = providerOf(_model->fontGenerators, name);
    const std::optional<TextFormat> format = provider ? provider->getFont(name, size, colour, align) : std::nullopt;
    // The fallback replaces only the font: size, colour and alignment stay as requested.
    return format.value_or(TextFormat{TextFormat::SANS, size, colour, align});
}

bool LibraryProxy::hasFontAsset(std::string_view name) const
{
    return providerOf(_model->fontGenerators, name) != nullptr;
}

std::shared_ptr<Bitmap> LibraryProxy::getBitmapAsset(std::string_view name) const
{
    const IAssetGenerator* provider = providerOf(_model->bitmapGenerators, name);
    // A provider that claims the name and still returns no bitmap also ends in the square, so
    // hasBitmapAsset can be true for a name that shows it.
    if (BitmapPtr bitmap = provider ? provider->getBitmap(name) : nullptr)
        return bitmap;
    return Bitmap::filled(FALLBACK_SIDE, FALLBACK_SIDE, Pixel::of(FALLBACK_COLOR));
}

bool LibraryProxy::hasBitmapAsset(std::string_view name) const
{
    return providerOf(_model->bitmapGenerators, name) != nullptr;
}

std::shared_ptr<Sound> LibraryProxy::getSoundAsset(std::string_view name) const
{
    const IAssetGenerator* provider = providerOf(_model->soundGenerators, name);
    // Callers must expect null here; SoundProxy::startEffect accepts it and plays nothing.
    return provider ? provider->getSound(name) : nullptr;
}

bool LibraryProxy::hasSoundAsset(std::string_view name) const
{
    return providerOf(_model->soundGenerators, name) != nullptr;
}

} // namespace vt
