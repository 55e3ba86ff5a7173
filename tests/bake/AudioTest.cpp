/*
 * Checks the audio baker first on small inputs written here, by exact samples, lengths and error
 * texts, then on the music and effects found in the content folder. A SoundDesk does the
 * performing, encoding and decoding throughout. The last two tests read real MP3 files, so the
 * assets must be in place before they run.
 */
#include "bake/audio/Recipe.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <numeric>

namespace vt::bake {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Path> bakedSounds(const char* folder)
{
    return filesIn(Path(VOSTRAND_CONTENT_DIR) / "assets" / folder, ".mp3");
}

/// The last and the first hundredth of a second of a mono loop, as they follow each other.
std::vector<float> seamOf(const Sound& loop)
{
    // The joint ends up in the middle of the result. The loop must be mono and hold at least SIDE
    // samples, or the iterators leave the vector.
    constexpr int SIDE = SAMPLE_RATE / 100;
    std::vector<float> seam(loop.samples().end() - SIDE, loop.samples().end());
    seam.insert(seam.end(), loop.samples().begin(), loop.samples().begin() + SIDE);
    return seam;
}

TEST(Audio, WhatRingsOnAfterALoopIsHeardAtItsStart)
{
    Sound sound(2, {1, 2, 3, 4, 10, 20, 30, 40, 100, 200});
    // Ten numbers are five stereo frames and the loop keeps two, so the tail is longer than the
    // loop and wraps twice: the left of frame 0 becomes 1 + 10 + 100 = 111, while that of frame 1
    // gets one addition, 3 + 30 = 33.
    sound.foldIntoLoop(2.0 / SAMPLE_RATE);
    EXPECT_THAT(sound.samples(), testing::ElementsAre(111, 222, 33, 44));
}

TEST(Audio, AScoreLastsToItsLastRestAndKeepsThatLengthAsAnMp3)
{
    const SoundDesk desk;
    // Two bars of three quarter notes at 120 a minute make 6 * 0.5 = 3 seconds, with the closing
    // rest counted.
    auto [sound, seconds] = desk.perform("X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nCEG|c z2|\n");
    EXPECT_DOUBLE_EQ(seconds, 3);
    EXPECT_GT(sound.seconds(), 4) << "no tail to fold";

    sound.foldIntoLoop(seconds);
    const Path file = Path(testing::TempDir()) / "vostrand-loop.mp3";
    writeFile(file, desk.encode(sound, 112));
    EXPECT_EQ(desk.decode(file, 2).frames(), sound.frames());
    std::filesystem::remove(file);
}

TEST(Audio, AScoreThatWouldStumbleIsRefused)
{
    const SoundDesk desk;
    // In turn: a bar of three beats in 4/4, a second voice one bar shorter than the first, and a
    // tempo that changes midway.
    const std::pair<std::string, const char*> cases[] = {
        {"CDEF|GAB|cdef|\n", "Bar"},
        {"V:1\nCDEF|GABc|\nV:2\nC4|\n", "long"},
        {"CDEF|[Q:1/4=90]GABc|\n", "one tempo"},
    };
    for (const auto& [bars, reason] : cases) {
        const std::string score = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars;
        EXPECT_THAT([&] { desk.perform(score); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << bars;
    }
}

TEST(Audio, ABrokenRecipeSaysWhatIsWrong)
{
    const SoundDesk desk;
    const std::pair<const char*, const char*> cases[] = {
        {"# A beep.\nlength long", "line 2: \"long\" is not a number"},
        {"length 1\n-1 0 synth 1 sine", "line 2: -1 is not a time"},
        {"length 1\n0 0 hum 1 sine", "line 2: expected"},
        {"0 0 synth 1 sine", "needs a length"},
        {"length 1\n0 0 synth 0.1 sine vol 0", "makes no sound"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Recipe(broken.first).render(desk); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(broken.second)));
    }
}

TEST(Audio, TheTracksAreLevelAndLoopWithoutAGapOrAClick)
{
    const SoundDesk desk;
    ASSERT_EQ(bakedSounds("music").size(), 7U);
    for (const Path& file : bakedSounds("music")) {
        SCOPED_TRACE(file);
        const Sound track = desk.decode(file, 2);
        EXPECT_NEAR(track.seconds(), 45, 15);
        EXPECT_LT(track.peak(), -1);
        EXPECT_NEAR(track.loudness(track.seconds()), -22.5, 1);

        const std::vector<float> seam = seamOf(track.mono());
        const auto middle = std::ssize(seam) / 2;
        // Silence in either half would be heard as a gap at every repeat, so each end must carry
        // sound by itself.
        EXPECT_GT(Sound(1, {seam.begin(), seam.begin() + middle}).peak(), -50);
        EXPECT_GT(Sound(1, {seam.begin() + middle, seam.end()}).peak(), -50);

        std::vector<float> steps(seam.size());
        // Each element becomes its distance from the one before, so the step at the middle is the
        // jump from the loop's last sample to its first.
        std::adjacent_difference(seam.begin(), seam.end(), steps.begin());
        EXPECT_LT(std::abs(steps.begin()[middle]), 0.02);
    }
}

TEST(Audio, TheEffectsAreAudibleCleanAndQuickToLoad)
{
    const SoundDesk desk;
    std::uintmax_t bytes = 0;
    ASSERT_EQ(bakedSounds("effects").size(), 18U);
    for (const Path& file : bakedSounds("effects")) {
        SCOPED_TRACE(file);
        bytes += std::filesystem::file_size(file);
        const Sound effect = desk.decode(file, 1);
        const std::vector<float>& samples = effect.samples();
        EXPECT_LT(effect.peak(), -1);
        EXPECT_GT(effect.loudness(0.1), -23);
        EXPECT_NEAR(samples.front(), 0, 0.02);
        EXPECT_NEAR(samples.back(), 0, 0.002);
        const double offset = std::reduce(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
        EXPECT_NEAR(offset, 0, 0.005) << "a layer is a flat line";
    }
    EXPECT_LT(bytes, 200'000U);
}

} // namespace

} // namespace vt::bake
