#pragma once

#include <string_view>

namespace vt::bake {

/// How long a MIDI file of one tempo plays, to the nearest whole crotchet. Throws for a file that is cut short or that
/// changes its tempo.
double midiSeconds(std::string_view file);

} // namespace vt::bake
