#pragma once

#include "bake/audio/SoundDesk.h"

namespace vt::bake {

/// How an effect is made: layers of instruments and of synthesis. audio/README.md describes the text.
class Recipe {
public:
    /// Throws with the number of a line that makes no sense.
    explicit Recipe(std::string_view text);

    /// Decibels above the loudness of the other effects.
    double level() const { return _level; }

    /// The layers mixed in mono, with soft ends.
    Sound render(const SoundDesk& desk) const;

private:
    struct Layer {
        double start;
        double peak;
        /// The kind of layer and what follows it.
        std::vector<std::string> words;

        Sound render(const SoundDesk& desk) const;
    };

    void readLine(const std::vector<std::string>& words);

    double _seconds = 0;
    double _level = 0;
    std::vector<Layer> _layers;
};

} // namespace vt::bake
