/*
 * Plans one bake job for each score and recipe, and one gallery job for each kind of sound. A bake
 * job reads the text, renders it, brings it to its kind's loudness, encodes it and copies the
 * result into the game's content. The gallery jobs decode the baked files and draw their
 * waveforms, so they show what was encoded. SOUND_KINDS drives both, and a new kind needs only a
 * row there and a render function.
 */
#include "bake/audio/AudioJobs.h"

#include "bake/audio/Recipe.h"
#include "bake/audio/Waveform.h"
#include "bake/common/ContactSheet.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>

namespace vt::bake {

namespace {

constexpr double MUSIC_LOUDNESS = -22;
constexpr double EFFECT_LOUDNESS = -16;

/// An effect is as loud as its loudest moment, which the ear takes in over about this long.
constexpr double MOMENT_SECONDS = 0.1;

/// Leaves room for the encoder's overshoot.
constexpr double HIGHEST_PEAK = -2;

// Takes the smaller of two gains, so the peak limit wins over the loudness. For a target of -22, a
// sound at -30 with its peak at -6 wants 8 dB but gets 4, and ends at -26.
void bringToLoudness(Sound& sound, double loudness, double stretchSeconds)
{
    sound.amplify(std::min(loudness - sound.loudness(stretchSeconds), HIGHEST_PEAK - sound.peak()));
}

Sound renderTrack(const SoundDesk& desk, std::string_view score)
{
    auto [sound, seconds] = desk.perform(score);
    // Must come before the fold, which takes positions modulo the loop's length.
    if (seconds <= 0)
        throw std::runtime_error("the score has no bars");
    sound.foldIntoLoop(seconds);
    // Measured after the fold, because the ringing added to the start changes the level. The
    // stretch is the whole loop, so this is the tune's average.
    bringToLoudness(sound, MUSIC_LOUDNESS, seconds);
    return sound;
}

Sound renderEffect(const SoundDesk& desk, std::string_view text)
{
    const Recipe recipe(text);
    Sound sound = recipe.render(desk);
    // A recipe's level shifts the target: a level of 3 aims at -13.
    bringToLoudness(sound, EFFECT_LOUDNESS + recipe.level(), MOMENT_SECONDS);
    return sound;
}

struct SoundKind {
    const char* folder;
    const char* extension;
    Sound (*render)(const SoundDesk&, std::string_view source);
    int kilobitsPerSecond;
    double galleryPixelsPerSecond;

    Path sources() const { return Path("audio") / folder; }
    // Turns audio/music/tune.abc into music/tune.mp3, a path that fits under both the baked and
    // the content folder.
    Path fileFor(const Path& source) const { return folder / source.filename().replace_extension(".mp3"); }
};

constexpr std::array SOUND_KINDS{
    SoundKind{"music", ".abc", renderTrack, 112, 25},
    SoundKind{"effects", ".recipe", renderEffect, 80, 400},
};

void bakeSound(Task& task, const SoundKind& kind, const Path& source)
{
    const std::string text = task.read(source);
    const Path file = kind.fileFor(source);
    // Rethrows with the source's path, as errors from rendering do not know which file they
    // concern.
    try {
        const SoundDesk desk;
        task.write(BAKED / file, desk.encode(kind.render(desk, text), kind.kilobitsPerSecond));
    } catch (const std::runtime_error& error) {
        throw BakeError(source, error.what());
    }
    task.duplicate(BAKED / file, CONTENT / "assets" / file);
}

void showSounds(Task& task, const SoundKind& kind)
{
    constexpr int NARROWEST = 100;
    const SoundDesk desk;
    ContactSheet sheet;
    for (const Path& source : task.list(kind.sources(), kind.extension)) {
        const Path baked = task.input(BAKED / kind.fileFor(source));
        if (!std::filesystem::exists(baked))
            continue;
        const Sound sound = desk.decode(baked, 1);
        // Short sounds are widened to stay readable: an effect of 0.1 s would get 40 pixels and is
        // given 100, while 2 s get 800.
        const int width = std::max(NARROWEST, roundToInt(sound.seconds() * kind.galleryPixelsPerSecond));
        const std::string length = numberText(roundToInt(sound.seconds() * 100) / 100.0);
        sheet.add(source.stem().string() + ", " + length + " s", drawWaveform(sound, width));
    }
    sheet.write(task, std::string("audio-") + kind.folder);
}

} // namespace

void addAudioJobs(Plan& plan)
{
    for (const SoundKind& kind : SOUND_KINDS) {
        for (const Path& source : filesIn(kind.sources(), kind.extension)) {
            plan.add({(kind.sources() / source.stem()).string(),
                      [kind, source](Task& task) { bakeSound(task, kind, source); }, Phase::Bake, source});
        }
        plan.add({std::string("audio/gallery/") + kind.folder, [kind](Task& task) { showSounds(task, kind); },
                  Phase::Gather, kind.folder});
    }
}

} // namespace vt::bake
