#include "app/JourneyTest.h"
#include "hosts/common/FramePacer.h"
#include "platform/base/Numbers.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <variant>

namespace vt::test {

namespace {

/// The browser tests win stages with these scripts, since a page can be given input but not steered by what the game
/// knows. A script is a walkthrough as the page's frames see it, counted from the frame at which the page's clock leaps
/// forward, which it does once the stage's splash has begun to fade. Each line is one of
///     FRAME key NAME down|up          a key changes
///     FRAME touch down|move|up X Y    the finger moves, in the stage's coordinates
///     FRAME pause X Y X Y             a press on the pause button there, and PAUSE_FRAMES later one on its popover's
///                                     "Resume Play" there; the frames that follow come that much later
/// VOSTRAND_INPUT_SCRIPTS=write in the environment records them anew from the walkthroughs.
const std::string SCRIPT_FOLDER = VOSTRAND_SOURCE_DIR "/tests/browser/scripts/";

/// The browser's frames under a stopped clock come 16 ms apart, which is a little less than a tick.
constexpr double FRAME_MILLISECONDS = 16;
/// Long enough for the pacer to give up catching up, which leaves it owing nothing: from then on which frames run a
/// tick is known. It is a whole number of frames, as the page's clock gives frames only at multiples of their length.
constexpr double LEAP_MILLISECONDS = 63 * FRAME_MILLISECONDS;
constexpr int FRAME_RATE = 60;
constexpr int LONGEST_STAGE_FRAMES = 150 * FRAME_RATE;

/// Long enough for the pause popover to have come in, and a whole number of ticks (25 frames are 24), so that the
/// ticks after it fall as they would have without it.
constexpr int PAUSE_FRAMES = 75;
/// The walkthrough pauses once the hands are free after this many actions, a way into the stage.
constexpr int ACTIONS_BEFORE_PAUSE = 2;

constexpr std::string_view SPLASH_FADES = "Fade out";
constexpr std::string_view WON = "You finished the level in";
constexpr std::string_view RESUME = "Resume Play";

/// The dice of the recording, and others that the scripts must win with too, since the page's are its own.
constexpr std::uint64_t RECORDED_SEED = 1;
constexpr std::array<std::uint64_t, 2> OTHER_SEEDS{77, 20'261'229};

struct Pause {
    Point pausePress;
    Point resumePress;
};

struct Line {
    int frame;
    std::variant<KeyInput, PointerInput, Pause> action;
};

using Script = std::vector<Line>;

struct ScriptedStage {
    StageWalkthrough stage;
    Edition edition;

    friend void PrintTo(const ScriptedStage& scripted, std::ostream* out)
    {
        *out << scripted.stage.name << (scripted.edition == Edition::Phone ? " by touch" : " by keys");
    }

    std::string path() const { return SCRIPT_FOLDER + stage.name + (edition == Edition::Phone ? ".touches" : ".keys"); }
};

/// Every stage by keys in the web page; the tea shop by touch on the phone.
std::vector<ScriptedStage> scriptedStages()
{
    std::vector<ScriptedStage> stages;
    for (const StageWalkthrough& stage : WALKTHROUGHS)
        stages.push_back({stage, Edition::WebPage});
    for (int index = 0; index < StageId::STAGES_PER_LEVEL; ++index)
        stages.push_back({WALKTHROUGHS.at(static_cast<std::size_t>(index)), Edition::Phone});
    return stages;
}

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

std::string touchName(PointerInput::Phase phase)
{
    switch (phase) {
    case PointerInput::Phase::Down: return "down";
    case PointerInput::Phase::Move: return "move";
    case PointerInput::Phase::Up: return "up";
    case PointerInput::Phase::Leave: break;
    }
    throw std::invalid_argument("a finger does not do that");
}

PointerInput::Phase touchNamed(const std::string& name)
{
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Move, PointerInput::Phase::Up}) {
        if (touchName(phase) == name)
            return phase;
    }
    throw std::invalid_argument("no touch is called " + name);
}

std::string pointText(Point point)
{
    return std::to_string(roundToInt(point.x)) + ' ' + std::to_string(roundToInt(point.y));
}

std::string lineText(const Line& line)
{
    std::string text = std::to_string(line.frame) + ' ';
    if (const auto* key = std::get_if<KeyInput>(&line.action))
        return text + "key " + keyName(key->key) + (key->isDown ? " down" : " up");
    if (const auto* touch = std::get_if<PointerInput>(&line.action)) {
        return text + "touch " + touchName(touch->phase) + ' ' + pointText(touch->position);
    }
    const auto& pause = std::get<Pause>(line.action);
    return text + "pause " + pointText(pause.pausePress) + ' ' + pointText(pause.resumePress);
}

Line parseLine(const std::string& text)
{
    std::istringstream words(text);
    Line line{};
    std::string kind;
    std::string state;
    Point first;
    Point second;
    if (!(words >> line.frame >> kind))
        throw std::invalid_argument("a script line without a frame: " + text);
    if (kind == "key" && words >> state >> kind) {
        line.action = KeyInput{keyNamed(state), kind == "down"};
    } else if (kind == "touch" && words >> state >> first.x >> first.y) {
        line.action = PointerInput{touchNamed(state), first, true};
    } else if (kind == "pause" && words >> first.x >> first.y >> second.x >> second.y) {
        line.action = Pause{first, second};
    } else {
        throw std::invalid_argument("a script line that says nothing: " + text);
    }
    return line;
}

Script readScript(const std::string& path)
{
    std::ifstream file(path);
    Script script;
    for (std::string text; std::getline(file, text);) {
        if (!text.empty())
            script.push_back(parseLine(text));
    }
    return script;
}

void writeScript(const std::string& path, const Script& script)
{
    std::ofstream file(path);
    for (const Line& line : script)
        file << lineText(line) << '\n';
}

class InputScript : public JourneyTest, public testing::WithParamInterface<ScriptedStage> {
protected:
    /// The page's frames from the leap on. Each moves the host's clock as the page's moves, by a little less than a
    /// tick, and runs the ticks that the host's pacer gives it.
    class PageFrames {
    public:
        explicit PageFrames(InputScript& test)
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

        InputScript& _test;
        FramePacer _pacer;
        double _now = 0;
        int _count = 0;
    };

    static StageId stageId() { return *StageId::fromIndex(GetParam().stage.index); }

    /// Signed in, as far as the stage is unlocked or, `again`, one stage further, until the tick in which its splash
    /// begins to fade. A venue's first stage is then introduced, and the first stage of all runs its tutorial.
    void enterStage(std::uint64_t seed, bool again, StageId id = stageId())
    {
        const int index = std::min(id.index() + (again ? 1 : 0), StageId::STAGE_COUNT - 1);
        host.forgetPrinted();
        host.storage().files.clear();
        host.editInfo().randomSeed = seed;
        host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": )" + std::to_string((2 << index) - 1) + '}');
        resumeAtLevelSelect({.edition = GetParam().edition});
        chooseStage(id);
        if (id.stage == 0 && !again) {
            player.waitForScreen("GameInfoView");
            player.press("Play");
        }
        awaitSplashFading();
    }

    /// As the way through the game comes to it: by "Continue" from the stage before, won by its own script.
    void enterByContinue(std::uint64_t seed)
    {
        const StageId previous = *stageId().previous();
        enterStage(seed, false, previous);
        const ScriptedStage before{WALKTHROUGHS.at(static_cast<std::size_t>(previous.index())), GetParam().edition};
        if (!play(readScript(before.path())))
            throw std::runtime_error(before.path() + " does not win its stage");
        host.forgetPrinted();
        player.press("Continue");
        awaitSplashFading();
    }

    void awaitSplashFading()
    {
        if (!advanceUntil([this] { return host.hasPrinted(SPLASH_FADES); }))
            throw std::runtime_error("the splash never faded");
    }

    /// The walkthrough's input, with a pause once the hands rest after a few actions.
    Script record()
    {
        enterStage(RECORDED_SEED, false);
        PageFrames frames(*this);
        Script script;
        std::set<std::string> held;
        int actions = 0;
        bool hasPaused = false;
        Autopilot orla(host, [&] {
            if (!hasPaused && actions >= ACTIONS_BEFORE_PAUSE && held.empty()) {
                hasPaused = true;
                script.push_back({frames.count(), pauseAndResume(frames)});
            }
            while (frames.step() == 0) { }
        });
        orla.hands().onInput = [&](const Input& input) {
            std::visit([&](const auto& given) { script.push_back({frames.count(), given}); }, input);
            if (const auto* key = std::get_if<KeyInput>(&input)) {
                if (key->isDown)
                    held.insert(keyName(key->key));
                else
                    held.erase(keyName(key->key));
                actions += key->key == Key::Space && !key->isDown ? 1 : 0;
            } else if (std::get<PointerInput>(input).phase == PointerInput::Phase::Up) {
                held.erase("finger");
                ++actions;
            } else {
                held.insert("finger");
            }
        };
        GetParam().stage.play(orla);
        orla.finish();
        player.waitFor(WON);
        return script;
    }

    Pause pauseAndResume(PageFrames& frames)
    {
        Pause pause{.pausePress = buttonCentre(Player::PAUSE)};
        press(pause.pausePress);
        for (int frame = 0; frame < PAUSE_FRAMES; ++frame)
            frames.step();
        pause.resumePress = buttonCentre(RESUME);
        press(pause.resumePress);
        return pause;
    }

    static Point buttonCentre(std::string_view name)
    {
        const auto buttons = Player::buttons();
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const Player::Button& button) { return button.name == name; });
        if (found == buttons.end())
            throw std::runtime_error("no " + std::string(name) + " to press in a quiet moment");
        return found->centre;
    }

    /// Plays the script as the browser test does, from the tick in which the splash begins to fade, until the stage is
    /// won. Whether it was.
    bool play(const Script& script)
    {
        PageFrames frames(*this);
        auto next = script.begin();
        std::optional<Point> resumeAt;
        int resumeFrame = 0;
        while (frames.count() < LONGEST_STAGE_FRAMES) {
            for (; next != script.end() && next->frame <= frames.count(); ++next)
                act(*next, resumeAt, resumeFrame);
            if (resumeAt && frames.count() == resumeFrame)
                press(*std::exchange(resumeAt, std::nullopt));
            frames.step();
            if (Player::sees(WON))
                return true;
        }
        return false;
    }

    void act(const Line& line, std::optional<Point>& resumeAt, int& resumeFrame)
    {
        if (const auto* pause = std::get_if<Pause>(&line.action)) {
            press(pause->pausePress);
            resumeAt = pause->resumePress;
            resumeFrame = line.frame + PAUSE_FRAMES;
        } else {
            std::visit(
                [&](const auto& input) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(input)>, Pause>)
                        host.window().push(input);
                },
                line.action);
        }
    }

    /// A click, or a tap, within one frame, as the browser gives them.
    void press(Point place)
    {
        const bool isTouch = GetParam().edition == Edition::Phone;
        using Phase = PointerInput::Phase;
        for (const Phase phase : {Phase::Move, Phase::Down, Phase::Up}) {
            if (!(isTouch && phase == Phase::Move))
                host.window().push(PointerInput{phase, place, isTouch});
        }
    }
};

TEST_P(InputScript, WinsItsStageByEveryWayInAndWhateverTheDice)
{
    const std::string path = GetParam().path();
    const char* mode = std::getenv("VOSTRAND_INPUT_SCRIPTS");
    if (mode && std::string_view(mode) == "write") {
        writeScript(path, record());
        restart();
    }
    const Script script = readScript(path);
    ASSERT_FALSE(script.empty()) << path;
    ASSERT_TRUE(std::any_of(script.begin(), script.end(), [](const Line& line) {
        return std::holds_alternative<Pause>(line.action);
    })) << "the script never pauses";

    enum class Way { FirstTime, Again, ByContinue };
    struct Run {
        std::uint64_t seed;
        Way way;
    };
    // The page sees the splash fade in the tick in which it begins, as the native frames do, comes to a venue's later
    // stages by "Continue" from the one before, and plays a stage again, or after the next was won, with no
    // introduction and no tutorial. The brothers are where they were, whatever the dice.
    std::vector<Run> runs{{RECORDED_SEED, Way::FirstTime}};
    for (const std::uint64_t seed : OTHER_SEEDS)
        runs.push_back({seed, Way::Again});
    if (stageId().stage > 0)
        runs.push_back({OTHER_SEEDS.front(), Way::ByContinue});

    for (const Run& run : runs) {
        static constexpr std::array<const char*, 3> WAYS{"first time", "again", "by Continue"};
        SCOPED_TRACE("seed " + std::to_string(run.seed) + ", " + WAYS.at(static_cast<std::size_t>(run.way)));
        if (run.way == Way::ByContinue)
            enterByContinue(run.seed);
        else
            enterStage(run.seed, run.way == Way::Again);
        EXPECT_TRUE(play(script)) << "the stage has changed under " << path
                                  << ": renew it with VOSTRAND_INPUT_SCRIPTS=write";
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, InputScript, testing::ValuesIn(scriptedStages()),
                         [](const testing::TestParamInfo<ScriptedStage>& info) {
                             return std::string(info.param.stage.name)
                                    + (info.param.edition == Edition::Phone ? "ByTouch" : "ByKeys");
                         });

} // namespace

} // namespace vt::test
