/*
 * Works out how long a MIDI file plays by walking its chunks. The header gives the ticks in a
 * crotchet, and each track gives its length in ticks and any tempos it sets. MidiReader is a
 * cursor over a view of the bytes, so the file's bytes must outlive it.
 */
#include "bake/audio/Midi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace vt::bake {

namespace {

constexpr unsigned MIDI_PROGRAM = 0xC0;
constexpr unsigned MIDI_PRESSURE = 0xD0;
constexpr unsigned MIDI_META = 0xFF;
constexpr unsigned MIDI_META_TEMPO = 0x51;

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes)
        : _rest(bytes)
    {
    }

    bool atEnd() const { return _rest.empty(); }

    // Everything is read through here, so a length that runs past the end throws instead of
    // reading beyond the view.
    MidiReader take(std::size_t count)
    {
        if (count > _rest.size())
            throw std::runtime_error("the MIDI file is cut short");
        const MidiReader taken(_rest.substr(0, count));
        _rest.remove_prefix(count);
        return taken;
    }

    // Skips the four bytes of the chunk's type, then takes as many bytes as the next four
    // announce.
    MidiReader chunk()
    {
        take(4);
        return take(number(4));
    }

    // Most significant byte first: 0x01 0xE0 gives 480. The cast keeps bytes above 0x7F from
    // turning negative.
    unsigned number(std::size_t size)
    {
        unsigned value = 0;
        for (const char byte : take(size)._rest)
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    // Each byte holds seven bits, and its top bit says that another follows: 0x83 0x60 gives 3 *
    // 128 + 96 = 480.
    unsigned variableNumber()
    {
        unsigned value = 0;
        for (unsigned byte = 0x80; (byte & 0x80) != 0;) {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

private:
    std::string_view _rest;
};

/// Gives the track's length in ticks. abc2midi writes every event's status, so there is no running status to follow.
unsigned readMidiTrack(MidiReader track, std::set<unsigned>& tempos)
{
    unsigned ticks = 0;
    while (!track.atEnd()) {
        ticks += track.variableNumber();
        const unsigned status = track.number(1);
        if (status != MIDI_META) {
            const unsigned kind = status & 0xF0;
            track.take(kind == MIDI_PROGRAM || kind == MIDI_PRESSURE ? 1 : 2);
            continue;
        }
        const unsigned kind = track.number(1);
        MidiReader data = track.take(track.variableNumber());
        // Other meta events are skipped whole, as their data has already been taken.
        if (kind == MIDI_META_TEMPO)
            tempos.insert(data.number(3));
    }
    return ticks;
}

} // namespace

double midiSeconds(std::string_view file)
{
    MidiReader reader(file);
    MidiReader header = reader.chunk();
    header.take(4);
    const double ticksPerCrotchet = header.number(2);

    std::set<unsigned> microsecondsPerCrotchet;
    unsigned ticks = 0;
    // Tracks sound together, so the longest one sets the length.
    while (!reader.atEnd())
        ticks = std::max(ticks, readMidiTrack(reader.chunk(), microsecondsPerCrotchet));
    if (microsecondsPerCrotchet.size() != 1)
        throw std::runtime_error("a tune keeps one tempo");
    // With 480 ticks to a crotchet and 200000 microseconds each, 1930 ticks round to 4 crotchets,
    // or 0.8 s.
    return std::round(ticks / ticksPerCrotchet) * *microsecondsPerCrotchet.begin() / 1e6;
}

} // namespace vt::bake
