#include "app/JourneyTest.h"
#include "game/VTGameMediator.h"
#include "game/VTSceneGame.h"
#include "platform/base/Random.h"
#include "platform/display/Stage.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <set>

namespace vt::test {

namespace {

using Phase = PointerInput::Phase;

struct Shaking {
    const char* name;
    Edition edition;
    std::uint64_t seed;
    /// Of virtual time, shared out between the menus and the twelve stages.
    double minutes;
};

/// An hour in all.
const Shaking SHAKINGS[]{
    {"WebPage", Edition::WebPage, 1'2024, 30},
    {"Phone", Edition::Phone, 2'2024, 30},
};

constexpr std::array KEYS{Key::Left, Key::Up, Key::Right, Key::Down, Key::Space};
constexpr std::array STAGES{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
static_assert(STAGES.size() == StageId::STAGE_COUNT);

/// Enough for a screen that has been left to be released.
constexpr double RELEASE_SECONDS = 1;

/// Gestures to a paint, on average.
constexpr int PAINTS_EVERY = 8;

/// Of a stage's time, what is spent at its trophy.
constexpr double TROPHY_SHARE = 0.5;
/// The menus, every stage and every trophy: more than the segments of any shaking.
constexpr std::uint64_t SHARES_AT_MOST = 64;

/// A sanitizer's report ends the process before any test can say what it was doing.
std::string whatIsShaking;

void sayWhatWasShaking()
{
    std::fprintf(stderr, "While shaking %s\n", whatIsShaking.c_str());
}

/// Everything a restless player does, at random but by the seed: clicks and taps on buttons and anywhere, double
/// ones, drags, keys held and forgotten, pauses, the window losing and regaining the focus, and the device stalling.
/// It acts only as the window would: by its input and its focus.
class Shaken : public JourneyTest, public testing::WithParamInterface<Shaking> {
protected:
    Shaken()
    {
        unlockEveryStageOnTheServer();
        host.http().serve("/collect", "");
        host.http().serve("/api/score", R"({"Success": true})");
        __sanitizer_set_death_callback(sayWhatWasShaking);
    }

    ~Shaken() override { __sanitizer_set_death_callback(nullptr); }

    static const Shaking& shaking() { return GetParam(); }

    /// The menus' share, a share for each stage, and the trophies'.
    static double secondsPerShare()
    {
        const double shares = 1 + StageId::STAGE_COUNT + TROPHY_SHARE * static_cast<double>(WALKTHROUGHS.size());
        return shaking().minutes * 60 / shares;
    }

    /// Shakes for its share of the time, then lets go of everything and must find its way back to level select.
    void shake(const std::string& what, double share)
    {
        const auto segment = static_cast<std::uint64_t>(_segments++);
        _chance.emplace(shaking().seed * SHARES_AT_MOST + segment);
        const bool cameBack = tryTo("shake " + what, [&] {
            const double end = host.clock().milliseconds() + share * secondsPerShare() * 1000;
            while (host.clock().milliseconds() < end) {
                gesture();
                noteTheGame();
            }
            letGo();
            returnToLevelSelect();
        });
        if (cameBack)
            expectTheGamesReleased();
    }

    void noteTheGame()
    {
        const VTSceneGame* game = scene();
        if (game && (_games.empty() || _games.back().lock().get() != game))
            _games.push_back(game->weak_from_this());
    }

    /// At level select nothing is left of the games played.
    void expectTheGamesReleased()
    {
        SCOPED_TRACE(whatIsShaking);
        advance(RELEASE_SECONDS);
        EXPECT_FALSE(facade().hasMediator(VTGameMediator::MEDIATOR_NAME));
        const auto isAlive = [](const std::weak_ptr<const Object>& game) { return !game.expired(); };
        EXPECT_EQ(std::count_if(_games.begin(), _games.end(), isAlive), 0) << "of " << _games.size() << " games";
        _games.clear();
    }

    /// False when it failed, which has been reported with the seed.
    bool tryTo(const std::string& what, const std::function<void()>& act)
    {
        whatIsShaking = std::string(shaking().name) + " with seed " + std::to_string(shaking().seed) + ": " + what;
        try {
            act();
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Could not " << whatIsShaking << ": " << error.what();
            return false;
        }
    }

    void gesture()
    {
        const int roll = chance().below(100);
        if (roll < 28)
            click(somewhere());
        else if (roll < 32)
            doubleClick(somewhere());
        else if (roll < 36)
            flurry();
        else if (roll < 46)
            drag(somewhere(), somewhere());
        else if (roll < 70)
            pressKey();
        else if (roll < 84)
            advance(chance().between(0.1, 4));
        else if (roll < 90)
            changeFocus();
        else
            stallOnce();

        // Laying out what would be drawn, now and then: drawing itself needs a GPU and time.
        if (chance().below(PAINTS_EVERY) == 0)
            paint();
    }

    /// Mostly a button that can be pressed now, else anywhere on the stage or just beside it.
    Point somewhere()
    {
        const auto buttons = Player::buttons();
        if (!buttons.empty() && chance().below(3) > 0)
            return buttons.at(static_cast<std::size_t>(chance().below(static_cast<int>(buttons.size())))).centre;

        constexpr double BESIDE = 20;
        const Stage& stage = Stage::instance();
        return {chance().between(-BESIDE, stage.stageWidth() + BESIDE),
                chance().between(-BESIDE, stage.stageHeight() + BESIDE)};
    }

    void click(Point place)
    {
        if (!isTouch())
            point(Phase::Move, place);
        point(Phase::Down, place);
        tick(chance().below(8));
        point(Phase::Up, place);
        tick();
    }

    void doubleClick(Point place)
    {
        click(place);
        tick(chance().below(3));
        click(place);
    }

    /// Presses on several buttons, all within one frame.
    void flurry()
    {
        const auto buttons = Player::buttons();
        for (int press = chance().below(4); press >= 0 && !buttons.empty(); --press) {
            const Point place =
                buttons.at(static_cast<std::size_t>(chance().below(static_cast<int>(buttons.size())))).centre;
            if (!isTouch())
                point(Phase::Move, place);
            point(Phase::Down, place);
            point(Phase::Up, place);
        }
        tick();
    }

    /// Sometimes it does not end, and the pointer is held until the next press or the focus goes.
    void drag(Point from, Point to)
    {
        point(Phase::Down, from);
        const int steps = 1 + chance().below(40);
        for (int step = 1; step <= steps; ++step) {
            point(Phase::Move, from + (to - from) * (static_cast<double>(step) / steps));
            tick();
        }
        if (chance().below(5) > 0) {
            point(Phase::Up, to);
        } else if (!isTouch()) {
            // The mouse leaves the window with the button held.
            host.window().push(PointerInput{Phase::Leave, to});
        }
        tick();
    }

    /// Held for a while and let go, or left down; a key that is down already repeats.
    void pressKey()
    {
        const Key key = KEYS.at(static_cast<std::size_t>(chance().below(static_cast<int>(KEYS.size()))));
        host.window().push(KeyInput{key, true});
        _heldKeys.insert(key);
        tick(1 + chance().below(90));
        if (chance().below(4) > 0) {
            host.window().push(KeyInput{key, false});
            _heldKeys.erase(key);
            tick();
        }
    }

    /// On a phone the game stops in the background; a web page goes on ticking.
    void changeFocus()
    {
        letGo();
        host.window().deactivated.emit();
        const double away = chance().between(0, 30);
        if (isTouch())
            host.clock().advance(away * 1000);
        else
            advance(away);
        host.window().activated.emit();
        tick();
    }

    /// A device that hangs for a moment, now and then for a long one.
    void stallOnce() { stall(chance().below(10) > 0 ? chance().between(0.05, 2) : chance().between(5, 90)); }

    /// As the window does when it loses the focus: every key comes up, and the pointer just above the stage.
    void letGo()
    {
        for (const Key key : std::exchange(_heldKeys, {}))
            host.window().push(KeyInput{key, false});
        if (_heldPointer)
            host.window().push(PointerInput{Phase::Up, {_heldPointer->x, -1}, isTouch()});
        _heldPointer.reset();
        tick();
    }

    void point(Phase phase, Point place)
    {
        if (phase == Phase::Down)
            _heldPointer = place;
        else if (phase == Phase::Up)
            _heldPointer.reset();
        host.window().push(PointerInput{phase, place, isTouch()});
    }

    bool isTouch() const { return shaking().edition == Edition::Phone; }
    Random& chance() { return *_chance; }

private:
    std::optional<Random> _chance;
    int _segments = 0;
    std::vector<std::weak_ptr<const Object>> _games;
    std::set<Key> _heldKeys;
    std::optional<Point> _heldPointer;
};

TEST_P(Shaken, EveryScreenAndStageAndAlwaysAWayBackToLevelSelect)
{
    open({.edition = shaking().edition});
    shake("the menus", 1);

    // Signed in, for every stage to be open. Each is shaken while it is played and, where it can be won, at its trophy;
    // after the last, at the end of the game.
    resumeAtLevelSelect({.edition = shaking().edition});
    for (const int index : STAGES) {
        const std::string stage = "stage " + std::to_string(index + 1);
        if (!tryTo("choose " + stage, [&] { chooseStage(*StageId::fromIndex(index)); }))
            return;
        shake(stage, 1);

        if (hasWalkthrough(index)) {
            if (!tryTo("win " + stage, [&] {
                    chooseStage(*StageId::fromIndex(index));
                    winStage();
                    if (index == STAGES.back())
                        player.press("Continue");
                }))
                return;
            shake("the trophy of " + stage, TROPHY_SHARE);
        }
    }
    EXPECT_THAT(host.printed("[ERROR]"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(For, Shaken, testing::ValuesIn(SHAKINGS), [](const auto& run) { return run.param.name; });

} // namespace

} // namespace vt::test
