/*
 * Gives mediators short calls for copy, text formats, labels, bitmaps and sound, each passed on to
 * the proxy that does the work. Proxies are looked up in the facade at every call and never
 * cached. Only getCopy() accepts a missing proxy; the other shortcuts need theirs registered
 * beforehand. A mediator enters the facade as it is made and leaves it in release(), which also
 * drops its subscriptions, tweens and view.
 */
#include "kelp/mvc/mediators/KelpMediator.h"

#include "kelp/mvc/proxies/AssetsProxy.h"
#include "kelp/mvc/proxies/CopyProxy.h"
#include "kelp/mvc/proxies/LibraryProxy.h"

namespace vt {

KelpMediator::KelpMediator(std::string_view name, Object* viewComponent, bool autoRegister)
    : Mediator(name, viewComponent)
    , _registersItself(autoRegister)
{
}

KelpMediator& KelpMediator::sharedMediator()
{
    if (const auto registered = facade().retrieveMediator<KelpMediator>(SHARED_NAME))
        return *registered;
    // The temporary pointer is gone once this returns, so the reference relies on construct()
    // having registered the new mediator. The next call then finds that same one.
    return *make<KelpMediator>(SHARED_NAME);
}

void KelpMediator::construct()
{
    // Done here and not in the constructor, because shared(*this) needs an object that a shared
    // pointer already owns.
    if (_registersItself)
        facade().registerMediator(shared(*this));
}

void KelpMediator::release()
{
    facade().removeMediator(mediatorName());
    _subscriptions.clear();
    _tweens.release();
    // The qualified call runs the base's version even where a subclass overrides it.
    Mediator::setViewComponent(nullptr);
}

std::string KelpMediator::getCopy(std::string_view group, std::string_view id) const
{
    // Views may ask for texts before the copy proxy exists; they get an empty string.
    const CopyProxy* copy = getCopyProxy();
    return copy ? copy->getCopy(group, id) : "";
}

TextFormat KelpMediator::getTextFormat(std::string_view font, double size, Color colour, TextAlign align) const
{
    return getLibraryProxy()->getFontAsset(font, size, colour, align);
}

std::shared_ptr<TextField> KelpMediator::getLabel(std::string_view font, double size, Color colour, TextAlign align,
                                                  bool multiline) const
{
    // A single line of size 20 is 27 high.
    constexpr double LINE_HEIGHT = 1.35;

    auto label = make<TextField>(getTextFormat(font, size, colour, align));
    label->setWordWrap(multiline);
    if (!multiline) {
        label->setHeight(size * LINE_HEIGHT);
        // Centred and right-aligned lines keep their width, since they need a fixed box to be
        // aligned in.
        if (align == TextAlign::Left)
            label->setAutoSize(TextField::AutoSize::Left);
    }
    return label;
}

BitmapPtr KelpMediator::getBitmapData(std::string_view name, double scale, bool useLibrary) const
{
    const LibraryProxy& library = *getLibraryProxy();
    // At scale 1 the stored bitmap is returned as it is, without a call to scaled().
    if (scale == 1)
        return useLibrary ? library.getBitmapAsset(name) : AssetsProxy::getBitmapAsset(name);

    // The variant is drawn at half the scale; it is looked for once, not again under its own name.
    std::string source(name);
    // With "icon" at scale 3, an existing "icon@2x" is scaled by 1.5; without it, "icon" is scaled
    // by 3. A scale of 1 or less, or a bitmap from the asset libraries, never uses the variant.
    if (const std::string variant = source + "@2x"; useLibrary && scale > 1 && library.hasBitmapAsset(variant)) {
        source = variant;
        scale /= 2;
    }
    const BitmapPtr bitmap = useLibrary ? library.getBitmapAsset(source) : AssetsProxy::getBitmapAsset(source);
    return bitmap->scaled(scale);
}

std::string KelpMediator::getObjectClass(std::string_view id) const
{
    return getAssetsProxy()->getObjectClass(id);
}

bool KelpMediator::isAssetAvailable(std::string_view name, std::string_view type) const
{
    return getAssetsProxy()->hasAsset(name, type);
}

bool KelpMediator::isMuted() const
{
    return getSoundProxy()->isMuted();
}

void KelpMediator::muteSound(bool muted)
{
    if (muted)
        getSoundProxy()->muteAll();
    else
        getSoundProxy()->unMuteAll();
}

void KelpMediator::playMusic(std::string_view name)
{
    // The proxy takes a reference, so it is called only when a sound was found; otherwise the
    // current music plays on.
    if (const auto sound = getLibraryProxy()->getSoundAsset(name))
        getSoundProxy()->playMusic(*sound);
}

void KelpMediator::stopMusic()
{
    getSoundProxy()->stopMusic();
}

double KelpMediator::getMusicVolume() const
{
    return getSoundProxy()->getMusicVolume();
}

void KelpMediator::setMusicVolume(double volume)
{
    getSoundProxy()->setMusicVolume(volume);
}

std::shared_ptr<Sound> KelpMediator::playSound(std::string_view name, double offsetMilliseconds)
{
    auto sound = getLibraryProxy()->getSoundAsset(name);
    getSoundProxy()->playEffect(sound, offsetMilliseconds);
    // Keep this pointer if the sound may have to end early: stopSound() takes it and not the name.
    return sound;
}

std::shared_ptr<Sound> KelpMediator::playLoop(std::string_view name, std::uint32_t loops)
{
    auto sound = getLibraryProxy()->getSoundAsset(name);
    getSoundProxy()->loopEffect(sound, loops);
    return sound;
}

void KelpMediator::stopSound(const std::shared_ptr<Sound>& sound)
{
    getSoundProxy()->stopEffect(sound);
}

double KelpMediator::getSoundVolume() const
{
    return getSoundProxy()->getSFXVolume();
}

void KelpMediator::setSoundVolume(double volume)
{
    getSoundProxy()->setSFXVolume(volume);
}

// Fetched afresh each time, so a proxy registered or removed later is noticed at the next call.
CopyProxy* KelpMediator::getCopyProxy()
{
    return facade().retrieveProxy<CopyProxy>();
}

LibraryProxy* KelpMediator::getLibraryProxy()
{
    return facade().retrieveProxy<LibraryProxy>();
}

AssetsProxy* KelpMediator::getAssetsProxy()
{
    return facade().retrieveProxy<AssetsProxy>();
}

SoundProxy* KelpMediator::getSoundProxy()
{
    return facade().retrieveProxy<SoundProxy>();
}

} // namespace vt
