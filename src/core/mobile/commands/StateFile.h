#pragma once

#include "platform/data/Json.h"

#include <functional>

namespace vt {

/// A JSON file in the application's private storage. Whatever goes wrong with it is logged, and the game goes on.
class StateFile {
public:
    static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view SFX_VOLUME = "SFXVolume";

    /// For each venue, a list of whether each of its stages is unlocked.
    static StateFile levels() { return StateFile("LevelState.json"); }

    /// An object of the two volumes.
    static StateFile volumes() { return StateFile("VolumeState.json"); }

    /// Hands the content to `take`, if there is such a file. One that cannot be read, or at which `take` throws
    /// DataError, is moved aside so that the next save does not destroy it.
    void read(const std::function<void(const Json&)>& take) const;

    /// Writes nothing while a file that has to be moved aside is still in its place.
    void write(const Json& content) const;

private:
    explicit StateFile(std::string name);

    void keepAside(const std::string& reason) const;
    void moveAside() const;

    std::string _name;
};

} // namespace vt
