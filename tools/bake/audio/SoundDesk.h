#pragma once

#include "bake/audio/Sound.h"
#include "bake/common/Files.h"

namespace vt::bake {

/// Drives abc2midi, FluidSynth, SoX and LAME, through a temporary folder that lasts as long as the desk does.
class SoundDesk {
public:
    struct Performance {
        /// In stereo, with all that rings on after the last bar.
        Sound sound;
        double writtenSeconds;
    };

    SoundDesk();
    ~SoundDesk();
    SoundDesk(const SoundDesk&) = delete;
    SoundDesk& operator=(const SoundDesk&) = delete;

    /// Plays an ABC score. Throws for all that abc2midi warns of, such as a short bar or voices of unequal length.
    Performance perform(std::string_view score) const;

    /// What a chain of SoX effects, starting with "synth", makes in mono; the same every time.
    Sound synthesise(const std::vector<std::string>& chain) const;

    /// An MP3 file with the header that lets a player drop the encoder's padding.
    std::string encode(const Sound& sound, int kilobitsPerSecond) const;

    /// An MP3 file in mono or stereo, as a player that heeds that header gives it.
    Sound decode(const Path& file, std::size_t channels) const;

private:
    Path _folder;
};

} // namespace vt::bake
