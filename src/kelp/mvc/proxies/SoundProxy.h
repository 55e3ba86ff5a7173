#pragma once

#include "kelp/mvc/model/SoundModel.h"
#include "platform/mvc/Proxy.h"

#include <limits>

namespace vt {

/// Plays the music on one channel and each effect on its own. Muting silences all of them and keeps both volumes.
class SoundProxy : public Proxy {
public:
    static constexpr std::string_view PROXY_NAME = "SoundProxy";
    static constexpr std::uint32_t ENDLESS_LOOPS = std::numeric_limits<std::uint32_t>::max();

    SoundProxy();

    bool isMuted() const { return _model->isMuted; }
    void muteAll();
    void unMuteAll();

    /// Volumes are held between 0 and 1; one that is not a number is ignored.
    double getMusicVolume() const { return _model->musicVolume; }
    void setMusicVolume(double volume);

    /// Replaces the music, also by itself from the beginning.
    void playMusic(const Sound& sound);
    void stopMusic();

    double getSFXVolume() const { return _model->sfxVolume; }
    void setSFXVolume(double volume);

    /// Effects are told apart by object: playing the same one again cuts it short.
    void playEffect(const std::shared_ptr<Sound>& sound, double offsetMilliseconds);
    void loopEffect(const std::shared_ptr<Sound>& sound, std::uint32_t loops = ENDLESS_LOOPS);
    void stopEffect(const std::shared_ptr<Sound>& sound);

private:
    void startEffect(const std::shared_ptr<Sound>& sound, double offsetMilliseconds, std::uint32_t loops);
    void changeVolume(double& stored, double volume);
    void applyVolumes();
    double audible(double volume) const { return _model->isMuted ? 0 : volume; }

    std::shared_ptr<SoundModel> _model = make<SoundModel>();
};

} // namespace vt
