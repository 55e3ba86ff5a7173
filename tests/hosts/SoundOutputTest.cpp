/*
 * Plays MP3 files through SDL's disk driver, then measures the samples it wrote. The driver is
 * chosen through the environment, which must be set before an output is made. Completion arrives
 * through deliver, so the tests poll for it. A recording is read only after its output is
 * destroyed.
 */
#include "hosts/TemporaryFolder.h"
#include "hosts/desktop/Files.h"
#include "hosts/desktop/MixerSoundOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace vt::test {

/// The mixer's "disk" device writes what would be heard into a file.
class SoundOutput : public testing::Test {
protected:
    static constexpr int TONE_FRAMES = 4410;

    SoundOutput()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    }

    /// A tenth of a second that never comes near silence, so that a gap shows.
    void encodeTone()
    {
        // A frame is a left and a right sample, so 4410 frames take 8820 values.
        const std::vector<Sint16> samples(2 * TONE_FRAMES, 12'000);
        folder.write("tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sint16)});
        // The lame encoder must be installed; it is told that the input is raw, at 44.1 kHz.
        ASSERT_EQ(std::system(("cd '" + folder.path() + "' && lame --quiet -r -s 44.1 tone.raw tone.mp3").c_str()), 0);
    }

    // Returns false at once if play gives no channel, and after 6,000 sleeps of 5 ms, about 30 s,
    // if the sound has not ended.
    static bool playsToItsEnd(MixerSoundOutput& output, Playback playback)
    {
        bool hasEnded = false;
        // The callback refers to a local flag. The channel is declared after it and so is released
        // first.
        playback.onComplete = [&] { hasEnded = true; };
        const auto channel = output.play(std::move(playback));
        EXPECT_FALSE(hasEnded);
        for (int attempt = 0; attempt < 6'000 && channel && !hasEnded; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            output.deliver();
        }
        return hasEnded;
    }

    /// The lengths, in frames, of the stretches of sound between silences.
    std::vector<int> heardStretches() const
    {
        const std::string bytes = readFile(folder / "heard.raw").value();
        std::vector<int> stretches{0};
        // Steps by four bytes, one stereo frame, and reads the left sample alone.
        for (std::size_t at = 0; at + sizeof(Sint16) <= bytes.size(); at += 2 * sizeof(Sint16)) {
            Sint16 left = 0;
            std::memcpy(&left, &bytes[at], sizeof left);
            // A quarter of the tone's 12,000, which leaves room for what MP3 loses. Silence,
            // 13,230 loud frames and silence again give {13230, 0}, and the erase below drops the
            // 0.
            if (left > 3'000)
                ++stretches.back();
            else if (stretches.back() > 0)
                stretches.push_back(0);
        }
        std::erase(stretches, 0);
        return stretches;
    }

    TemporaryFolder folder;
    ContentFolder content{folder.path()};
};

TEST_F(SoundOutput, MusicAndEffectsLoopWithoutAGap)
{
    encodeTone();
    for (const bool isEffect : {false, true}) {
        {
            MixerSoundOutput output(content);
            // A prepared sound takes the effect's way through the output, an unprepared one the
            // music's.
            if (isEffect)
                output.prepare("tone.mp3");
            ASSERT_TRUE(playsToItsEnd(output, {.url = "tone.mp3", .loops = 3}));
        }
        // Three loops must make one stretch of 13,230 frames. MP3 encoders pad both ends, and
        // padding left in would split the stretch.
        EXPECT_EQ(heardStretches(), std::vector{3 * TONE_FRAMES}) << (isEffect ? "effect" : "music");
    }
}

TEST_F(SoundOutput, AStoppedSoundNeverCompletesAndFreesItsChannel)
{
    encodeTone();
    MixerSoundOutput output(content);
    output.prepare("tone.mp3");
    // Each returned channel is dropped at once while its sound would loop on, so a hundred rounds
    // would use up the channels if dropping did not free them.
    for (int round = 0; round < 100; ++round)
        ASSERT_TRUE(output.play({.url = "tone.mp3", .loops = UINT32_MAX, .onComplete = [] { ADD_FAILURE(); }}));

    EXPECT_TRUE(playsToItsEnd(output, {.url = "tone.mp3"}));
}

TEST_F(SoundOutput, AMissingOrDamagedSoundJustEnds)
{
    encodeTone();
    folder.write("cut.mp3", readFile(folder / "tone.mp3").value().substr(0, 500));
    // Begins like an ID3 tag, but no valid tag or audio follows.
    folder.write("junk.mp3", "ID3" + std::string(3000, '\xff'));
    folder.write("empty.mp3", "");

    MixerSoundOutput output(content);
    for (const char* url : {"cut.mp3", "junk.mp3", "empty.mp3", "missing.mp3"}) {
        // Thousands of loops of a broken sound must still end within the helper's 30 s. The second
        // play repeats the check on a prepared sound, with an offset far past any end.
        EXPECT_TRUE(playsToItsEnd(output, {.url = url, .loops = 9999})) << url;
        output.prepare(url);
        EXPECT_TRUE(playsToItsEnd(output, {.url = url, .offsetMilliseconds = 1e9})) << url;
    }
}

TEST_F(SoundOutput, WithoutADeviceNothingPlays)
{
    // Replaces the disk driver that the constructor chose.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    MixerSoundOutput output(content);
    output.prepare("tone.mp3");

    EXPECT_FALSE(output.hasDevice());
    EXPECT_EQ(output.play({.url = "tone.mp3"}), nullptr);
}

} // namespace vt::test
