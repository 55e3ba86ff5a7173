#include "app/JourneyTest.h"
#include "hosts/common/FramePacer.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vt::test {

namespace {

/// The browser test wins the first stage with this script, since a page can be given keys but not steered by what
/// the game knows. Each line is "FRAME KEY down|up": the key changes after that many frames of the page's clock since
/// it leapt forward, which it does once the splash has begun to fade. VOSTRAND_KEY_SCRIPT=write in the environment
/// records it anew from the walkthrough.
const std::string SCRIPT_PATH = VOSTRAND_SOURCE_DIR "/tests/browser/first-stage.keys";

/// The browser's frames under a stopped clock come 16 ms apart, which is a little less than a tick.
constexpr double FRAME_MILLISECONDS = 16;
/// Long enough for the pacer to give up catching up, which leaves it owing nothing: from then on which frames run a
/// tick is known. It is a whole number of frames, as the page's clock gives frames only at multiples of their length.
constexpr double LEAP_MILLISECONDS = 63 * FRAME_MILLISECONDS;
constexpr int FRAME_RATE = 60;
constexpr int LONGEST_STAGE_FRAMES = 120 * FRAME_RATE;

constexpr std::string_view SPLASH_FADES = "Fade out";
constexpr std::string_view WON = "You finished the level in";

struct KeyChange {
    int frame;
    std::string key;
    bool isDown;
};

std::string keyName(Key key)
{
    switch (key) {
    case Key::Left: return "ArrowLeft";
    case Key::Up: return "ArrowUp";
    case Key::Right: return "ArrowRight";
    case Key::Down: return "ArrowDown";
    case Key::Space: return "Space";
    }
    throw std::invalid_argument("an unnamed key");
}

Key keyNamed(const std::string& name)
{
    for (const Key key : {Key::Left, Key::Up, Key::Right, Key::Down, Key::Space}) {
        if (keyName(key) == name)
            return key;
    }
    throw std::invalid_argument("no key is called " + name);
}

std::vector<KeyChange> readScript()
{
    std::ifstream file(SCRIPT_PATH);
    std::vector<KeyChange> script;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        KeyChange change;
        std::string state;
        if (words >> change.frame >> change.key >> state)
            script.push_back({change.frame, change.key, state == "down"});
    }
    return script;
}

void writeScript(const std::vector<KeyChange>& script)
{
    std::ofstream file(SCRIPT_PATH);
    for (const KeyChange& change : script)
        file << change.frame << ' ' << change.key << ' ' << (change.isDown ? "down" : "up") << '\n';
}

class KeyScript : public JourneyTest {
protected:
    /// Signed in, as the browser test is, until the tick in which the first stage's splash begins to fade.
    void enterFirstStage()
    {
        host.forgetPrinted();
        host.storage().files.clear();
        open({.isSignedIn = true});
        player.press("Continue");
        player.waitForScreen(LEVEL_SELECT);
        chooseFirstStage();
        if (!advanceUntil([this] { return host.hasPrinted(SPLASH_FADES); }))
            throw std::runtime_error("the splash never faded");
    }

    std::vector<KeyChange> record()
    {
        enterFirstStage();
        PageFrames frames(*this);
        std::vector<KeyChange> script;
        Autopilot orla(host, [&] {
            while (frames.step() == 0) { }
        });
        orla.hands().onInput = [&](const Input& input) {
            const auto& key = std::get<KeyInput>(input);
            script.push_back({frames.count(), keyName(key.key), key.isDown});
        };
        playTeaShop1(orla);
        orla.finish();
        player.waitFor(WON);
        return script;
    }

    /// Plays the script as the browser test does, after the splash has been fading for `pause` ticks.
    bool wins(const std::vector<KeyChange>& script, int pause)
    {
        enterFirstStage();
        tick(pause);
        PageFrames frames(*this);
        auto next = script.begin();
        while (frames.count() < LONGEST_STAGE_FRAMES) {
            for (; next != script.end() && next->frame <= frames.count(); ++next)
                host.window().push(KeyInput{keyNamed(next->key), next->isDown});
            frames.step();
            if (Player::sees(WON))
                return true;
        }
        return false;
    }

    /// The page's frames from the leap on. Each moves the host's clock as the page's moves, by a little less than a
    /// tick, and runs the ticks that the host's pacer gives it.
    class PageFrames {
    public:
        explicit PageFrames(KeyScript& test)
            : _test(test)
        {
            run(0);
            run(LEAP_MILLISECONDS);
        }

        /// The ticks that it ran.
        int step()
        {
            ++_count;
            return run(FRAME_MILLISECONDS);
        }

        int count() const { return _count; }

    private:
        int run(double milliseconds)
        {
            _now += milliseconds;
            _test.host.clock().advance(milliseconds);
            const int ticks = _pacer.ticksDue(_now, FRAME_RATE);
            for (int tick = 0; tick < ticks; ++tick)
                _test.runtime().update();
            return ticks;
        }

        KeyScript& _test;
        FramePacer _pacer;
        double _now = 0;
        int _count = 0;
    };
};

TEST_F(KeyScript, WinsTheFirstStageHoweverLateItStarts)
{
    const char* mode = std::getenv("VOSTRAND_KEY_SCRIPT");
    if (mode && std::string_view(mode) == "write") {
        writeScript(record());
        restart();
    }
    const auto script = readScript();
    ASSERT_FALSE(script.empty()) << SCRIPT_PATH;

    // The browser test sees the splash fade a frame or two late.
    for (const int pause : {0, 1, 30}) {
        SCOPED_TRACE(pause);
        EXPECT_TRUE(wins(script, pause)) << "the stage has changed: renew the script with VOSTRAND_KEY_SCRIPT=write";
        restart();
    }
}

} // namespace

} // namespace vt::test
