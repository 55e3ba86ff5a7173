/*
 * Runs outside audio programs on files in one temporary folder and reads the results back as float
 * samples or MP3 bytes. The constructor makes the folder, the methods write and read files of
 * fixed names in it, and the destructor removes it. The raw files have no header, so the sample
 * format and channel count that a program writes must be those that the reader assumes. Calls on
 * one desk must not overlap, since a second would overwrite the same files.
 */
#include "bake/audio/SoundDesk.h"

#include "bake/audio/Midi.h"
#include "bake/common/BakeError.h"
#include "bake/common/Program.h"
#include "platform/base/Strings.h"

#include <cerrno>
#include <cstdlib>

namespace vt::bake {

namespace {

const Path INSTRUMENT_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
const std::string RATE_TEXT = std::to_string(SAMPLE_RATE);

const std::vector<std::string> FLUIDSYNTH_SETTINGS = {
    "synth.dynamic-sample-loading=1", "synth.lock-memory=0",    "synth.chorus.active=0", "synth.reverb.room-size=0.55",
    "synth.reverb.damp=0.4",          "synth.reverb.width=0.9", "synth.reverb.level=0.7"};

/// abc2midi reports success whatever it found.
void refuseComplaints(const std::string& printed)
{
    for (const std::string& line : split(printed, '\n')) {
        if (contains(line, "Error") || contains(line, "Warning"))
            throw std::runtime_error(line);
    }
}

} // namespace

SoundDesk::SoundDesk()
{
    std::string folder = std::filesystem::temp_directory_path() / "vostrand-sound-XXXXXX";
    // mkdtemp writes the final name over the six X's, so the text names a real folder only after
    // this call.
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), folder);
    _folder = folder;
}

SoundDesk::~SoundDesk()
{
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

SoundDesk::Performance SoundDesk::perform(std::string_view score) const
{
    if (!std::filesystem::exists(INSTRUMENT_BANK))
        throw BakeError(INSTRUMENT_BANK, "is missing; scripts/setup installs it");

    const Path abc = _folder / "score.abc";
    const Path midi = _folder / "score.mid";
    const Path raw = _folder / "performance.raw";
    writeFile(abc, score);
    refuseComplaints(runProgram({"abc2midi", abc, "-o", midi}));
    // The written length is read from the MIDI file, because the rendered sound runs on past it.
    const double seconds = midiSeconds(readFile(midi));

    std::vector<std::string> command = {"fluidsynth", "-niq", "-r", RATE_TEXT, "-T", "raw", "-O", "float", "-F", raw};
    for (const std::string& setting : FLUIDSYNTH_SETTINGS)
        command.insert(command.end(), {"-o", setting});
    command.insert(command.end(), {INSTRUMENT_BANK, midi});
    runProgram(command);
    return {Sound::fromRaw(2, readFile(raw)), seconds};
}

Sound SoundDesk::synthesise(const std::vector<std::string>& chain) const
{
    const Path raw = _folder / "synthesis.f32";
    // -R fixes the seed of SoX's random numbers, so noise comes out alike each time. The output
    // name stands before the effects, which SoX expects last.
    std::vector<std::string> command = {"sox", "-R", "-r", RATE_TEXT, "-c", "1", "-n", raw};
    command.insert(command.end(), chain.begin(), chain.end());
    runProgram(command);
    return Sound::fromRaw(1, readFile(raw));
}

std::string SoundDesk::encode(const Sound& sound, int kilobitsPerSecond) const
{
    const Path raw = _folder / "master.f32";
    const Path wave = _folder / "master.wav";
    const Path mp3 = _folder / "master.mp3";
    writeFile(raw, {reinterpret_cast<const char*>(sound.samples().data()), sound.samples().size() * sizeof(float)});
    // SoX applies these options to the file name that follows: rate and channels describe the
    // headerless input, 16 bits the WAV. -D keeps dither noise out.
    runProgram({"sox", "-D", "-r", RATE_TEXT, "-c", std::to_string(sound.channels()), raw, "-b", "16", wave});
    runProgram({"lame", "--quiet", "--noreplaygain", "--resample", RATE_TEXT, "--abr",
                std::to_string(kilobitsPerSecond), wave, mp3});
    return readFile(mp3);
}

Sound SoundDesk::decode(const Path& file, std::size_t channels) const
{
    const Path wave = _folder / "decoded.wav";
    const Path raw = _folder / "decoded.f32";
    runProgram({"lame", "--quiet", "--decode", file, wave});
    runProgram({"sox", wave, "-c", std::to_string(channels), raw});
    return Sound::fromRaw(channels, readFile(raw));
}

} // namespace vt::bake
