/*
 * Plays sounds through the host and keeps their channels in the model, where stopping means
 * letting go of a channel. Each volume passes through audible, both when a sound starts and when
 * applyVolumes runs after a change, so the stored volumes survive muting.
 */
#include "kelp/mvc/proxies/SoundProxy.h"

#include "kelp/util/NumberUtils.h"
#include "platform/Runtime.h"

#include <cmath>

namespace vt {

namespace {

constexpr std::uint32_t MUSIC_LOOPS = 9999;

} // namespace

SoundProxy::SoundProxy()
    : Proxy(PROXY_NAME)
{
}

void SoundProxy::muteAll()
{
    // The flag is set before the volumes are applied, because audible reads it.
    _model->isMuted = true;
    applyVolumes();
}

void SoundProxy::unMuteAll()
{
    _model->isMuted = false;
    applyVolumes();
}

void SoundProxy::setMusicVolume(double volume)
{
    changeVolume(_model->musicVolume, volume);
}

void SoundProxy::playMusic(const Sound& sound)
{
    stopMusic();
    _model->musicChannel =
        Runtime::current().host().sound().play({sound.url, 0, MUSIC_LOOPS, audible(_model->musicVolume)});
}

void SoundProxy::stopMusic()
{
    _model->musicChannel = nullptr;
}

void SoundProxy::setSFXVolume(double volume)
{
    changeVolume(_model->sfxVolume, volume);
}

void SoundProxy::playEffect(const std::shared_ptr<Sound>& sound, double offsetMilliseconds)
{
    startEffect(sound, offsetMilliseconds, 1);
}

void SoundProxy::loopEffect(const std::shared_ptr<Sound>& sound, std::uint32_t loops)
{
    startEffect(sound, 0, loops);
}

void SoundProxy::stopEffect(const std::shared_ptr<Sound>& sound)
{
    _model->sfxChannels.erase(sound);
}

void SoundProxy::startEffect(const std::shared_ptr<Sound>& sound, double offsetMilliseconds, std::uint32_t loops)
{
    if (!sound)
        return;
    // Also clears the map entry for the new channel, since emplace leaves an existing key as it
    // is.
    stopEffect(sound);
    // The callback holds its own reference to the sound, so the key to erase still exists when it
    // runs.
    auto channel = Runtime::current().host().sound().play(
        {sound->url, offsetMilliseconds, loops, audible(_model->sfxVolume), [this, sound] { stopEffect(sound); }});
    // A missing channel is not stored, which lets applyVolumes use each entry without a check.
    if (channel)
        _model->sfxChannels.emplace(sound, std::move(channel));
}

void SoundProxy::changeVolume(double& stored, double volume)
{
    // Not a number compares false with both bounds, so constrain would let it through to be
    // stored.
    if (std::isnan(volume))
        return;
    // The reference leads to one of the two volumes in the model; 1.4 is stored as 1.
    stored = NumberUtils::constrain(volume, 0, 1);
    applyVolumes();
}

void SoundProxy::applyVolumes()
{
    if (_model->musicChannel)
        _model->musicChannel->setVolume(audible(_model->musicVolume));
    for (const auto& [sound, channel] : _model->sfxChannels)
        channel->setVolume(audible(_model->sfxVolume));
}

} // namespace vt
