#pragma once

#include "kelp/mvc/proxies/SoundProxy.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Mediator.h"
#include "platform/tween/TweenScope.h"

namespace vt {

class AssetsProxy;
class CopyProxy;
class LibraryProxy;

/// The base of every mediator. Making one registers it, and it fronts the framework's proxies with shortcuts for texts,
/// pictures and sound. Controls that have no mediator of their own use sharedMediator().
class KelpMediator : public Mediator {
public:
    static constexpr std::string_view SHARED_NAME = "SharedMediator";
    static constexpr Color WHITE = 0xFFFFFF;

    explicit KelpMediator(std::string_view name, Object* viewComponent = nullptr, bool autoRegister = true);

    static KelpMediator& sharedMediator();

    /// Leaves the facade, drops the view, and ends what the mediator listens to and has scheduled.
    virtual void release();

    /// Empty when it is missing, as all texts are until the copy file has loaded.
    std::string getCopy(std::string_view group, std::string_view id) const;

    TextFormat getTextFormat(std::string_view font, double size, Color colour = WHITE,
                             TextAlign align = TextAlign::Left) const;

    /// A multiline label wraps. A single line is 1.35 times its size high, or takes its text's size when aligned left.
    std::shared_ptr<TextField> getLabel(std::string_view font, double size, Color colour = WHITE,
                                        TextAlign align = TextAlign::Left, bool multiline = false) const;

    /// From the library, where a scale above 1 prefers the "@2x" variant; or else from the loaded asset libraries, for
    /// which it throws DataError when they lack the name.
    BitmapPtr getBitmapData(std::string_view name, double scale = 1, bool useLibrary = true) const;

    /// The ClassRegistry's name for the main class of a loaded module; empty when it is not loaded.
    std::string getObjectClass(std::string_view id) const;
    bool isAssetAvailable(std::string_view name, std::string_view type = {}) const;

    bool isMuted() const;
    void muteSound(bool muted);

    /// A name that the library lacks changes nothing.
    virtual void playMusic(std::string_view name);
    void stopMusic();
    double getMusicVolume() const;
    void setMusicVolume(double volume);

    /// These give the sound, by which it can be stopped, or none when the library lacks the name.
    std::shared_ptr<Sound> playSound(std::string_view name, double offsetMilliseconds = 0);
    std::shared_ptr<Sound> playLoop(std::string_view name, std::uint32_t loops = SoundProxy::ENDLESS_LOOPS);
    void stopSound(const std::shared_ptr<Sound>& sound);
    double getSoundVolume() const;
    void setSoundVolume(double volume);

protected:
    void construct() override;

    /// None while the proxy is not registered.
    static CopyProxy* getCopyProxy();
    static LibraryProxy* getLibraryProxy();
    static AssetsProxy* getAssetsProxy();
    static SoundProxy* getSoundProxy();

    Subscriptions _subscriptions;
    TweenScope _tweens;

private:
    bool _registersItself;
};

} // namespace vt
