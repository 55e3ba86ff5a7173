/*
 * Sets the volume before sending SAVE_VOLUME_STATE, so whoever handles the notification finds the
 * new value in place.
 */
#include "screens/popovers/AudioMediator.h"

namespace vt {

void AudioMediator::saveMusicVolume(double volume)
{
    setMusicVolume(volume);
    sendNotification(Notifications::SAVE_VOLUME_STATE);
}

void AudioMediator::saveSoundVolume(double volume)
{
    setSoundVolume(volume);
    sendNotification(Notifications::SAVE_VOLUME_STATE);
}

} // namespace vt
