/*
 * Holds interleaved samples and the arithmetic on them: measuring, gain, mixing, looping and
 * fading. Times in seconds become sample positions through samplesIn, which all the editing and
 * measuring by time relies on. Levels are computed from squared samples, with a floor of -120 dB
 * so that silence has a finite level.
 */
#include "bake/audio/Sound.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vt::bake {

namespace {

constexpr double SILENT_POWER = 1e-12;
constexpr double DEEP_BASS_HERTZ = 150;
constexpr double FADE_IN_SECONDS = 0.002;
constexpr double FADE_OUT_SHARE = 0.3;

double decibelsOfPower(double power)
{
    return 10 * std::log10(std::max(power, SILENT_POWER));
}

} // namespace

Sound::Sound(std::size_t channels, std::vector<float> samples)
    : _channels(channels)
    , _samples(std::move(samples))
{
}

// Copies the bytes, since the view need not be aligned for floats. Leftover bytes that make no
// whole float are dropped: 10 bytes give 2 samples.
Sound Sound::fromRaw(std::size_t channels, std::string_view bytes)
{
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Sound(channels, std::move(samples));
}

double Sound::peak() const
{
    double highest = 0;
    for (const double sample : _samples)
        highest = std::max(highest, sample * sample);
    return decibelsOfPower(highest);
}

// Follows the bass of each channel with a slow average and measures what remains. The powers form
// a ring that keeps a running sum over the last stretch. A sound shorter than the stretch is still
// divided by all of it, so half a stretch reads 3 dB lower. The stretch must round to at least one
// frame.
double Sound::loudness(double stretchSeconds) const
{
    constexpr double FOLLOWING = 2 * std::numbers::pi * DEEP_BASS_HERTZ / SAMPLE_RATE;
    const std::size_t stretch = samplesIn(stretchSeconds);
    std::vector<double> bass(_channels);
    std::vector<double> powers(stretch);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const double rest = _samples[i] - bass[i % _channels];
        bass[i % _channels] += rest * FOLLOWING;
        // Swaps the oldest power in the ring for the newest, which avoids summing the stretch
        // again for each sample.
        sum += rest * rest - powers[i % stretch];
        powers[i % stretch] = rest * rest;
        loudest = std::max(loudest, sum);
    }
    return decibelsOfPower(loudest / static_cast<double>(stretch));
}

Sound Sound::mono() const
{
    std::vector<float> samples(frames());
    // Averages each frame: in stereo, samples 6 and 7 each add half to frame 3.
    for (std::size_t i = 0; i < samples.size() * _channels; ++i)
        samples[i / _channels] += _samples[i] / static_cast<float>(_channels);
    return Sound(1, std::move(samples));
}

void Sound::amplify(double decibels)
{
    // Divides by 20 because samples are amplitudes, not powers: 6 dB nearly doubles them.
    const auto factor = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : _samples)
        sample *= factor;
}

void Sound::mix(const Sound& other, double startSeconds)
{
    const std::size_t start = samplesIn(startSeconds);
    _samples.resize(std::max(_samples.size(), start + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i)
        _samples[start + i] += other._samples[i];
}

void Sound::foldIntoLoop(double seconds)
{
    const std::size_t length = samplesIn(seconds);
    // The modulo wraps a tail longer than the loop repeatedly: with a length of 100, sample 250
    // lands on 50.
    for (std::size_t i = length; i < _samples.size(); ++i)
        _samples[i % length] += _samples[i];
    _samples.resize(length);
}

void Sound::soften(double seconds)
{
    _samples.resize(samplesIn(seconds));
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const double time = static_cast<double>(i) / static_cast<double>(_channels * SAMPLE_RATE);
        // For a sound of 1 s the fade-out covers the last 0.3 s: at 0.85 s the share is 0.5, and
        // its square leaves a quarter of the amplitude.
        const double share = std::min({1.0, time / FADE_IN_SECONDS, (seconds - time) / (seconds * FADE_OUT_SHARE)});
        _samples[i] *= static_cast<float>(share * share);
    }
}

std::size_t Sound::samplesIn(double seconds) const
{
    // Rounds to whole frames before multiplying by the channels, so a position always falls on a
    // frame's first channel.
    return static_cast<std::size_t>(roundToInt(seconds * SAMPLE_RATE)) * _channels;
}

} // namespace vt::bake
