#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vt::bake {

constexpr int SAMPLE_RATE = 44100;

/// Audio in memory: frames of one sample for each channel, where 1 is full scale. Levels are in decibels below that.
class Sound {
public:
    explicit Sound(std::size_t channels, std::vector<float> samples = {});

    /// From 32-bit floats in the machine's byte order.
    static Sound fromRaw(std::size_t channels, std::string_view bytes);

    std::size_t channels() const { return _channels; }
    std::size_t frames() const { return _samples.size() / _channels; }
    double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
    const std::vector<float>& samples() const { return _samples; }

    double peak() const;

    /// The mean power of the loudest stretch of that length, less the deep bass, which the ear hardly counts.
    double loudness(double stretchSeconds) const;

    Sound mono() const;
    void amplify(double decibels);

    /// Adds a sound with as many channels, growing to hold it.
    void mix(const Sound& other, double startSeconds);

    /// Cuts to that length and adds what rang on beyond it to the start, so that the end leads into the start.
    void foldIntoLoop(double seconds);

    /// Cuts or pads to that length and fades both ends.
    void soften(double seconds);

private:
    std::size_t samplesIn(double seconds) const;

    std::size_t _channels;
    std::vector<float> _samples;
};

} // namespace vt::bake
