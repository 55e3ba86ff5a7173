/*
 * Turns a sound into a picture one pixel column at a time, giving each column an equal run of
 * samples and painting their root mean square over their peak.
 */
#include "bake/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vt::bake {

namespace {

constexpr int WAVEFORM_HEIGHT = 120;
constexpr Colour WAVEFORM_PAPER = Colour::rgb(0x22304A);
constexpr Colour WAVEFORM_PEAKS = Colour::rgb(0x4FB3BF);
constexpr Colour WAVEFORM_POWER = Colour::rgb(0xFFE3A3);

void drawColumn(Canvas& picture, double x, double amplitude, const Colour& colour)
{
    const double height = amplitude * WAVEFORM_HEIGHT;
    picture.fill({x, (WAVEFORM_HEIGHT - height) / 2, 1, height}, colour);
}

} // namespace

Canvas drawWaveform(const Sound& sound, int width)
{
    Canvas picture(width, WAVEFORM_HEIGHT);
    picture.fill(WAVEFORM_PAPER);
    // Samples left over by the division are not drawn: 1005 samples at width 100 give steps of 10
    // and leave out 5. The width must be above zero.
    const std::size_t step = sound.samples().size() / static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
        double peak = 0;
        double power = 0;
        for (const double sample : std::span(sound.samples()).subspan(static_cast<std::size_t>(x) * step, step)) {
            peak = std::max(peak, std::abs(sample));
            // Samples 0.6 and -0.8 give a peak of 0.8 and a power of 0.5, drawn as 0.71 after the
            // root.
            power += sample * sample / static_cast<double>(step);
        }
        drawColumn(picture, x, peak, WAVEFORM_PEAKS);
        drawColumn(picture, x, std::sqrt(power), WAVEFORM_POWER);
    }
    return picture;
}

} // namespace vt::bake
