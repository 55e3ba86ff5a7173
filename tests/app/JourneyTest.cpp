/*
 * Drives the whole application through its buttons, from start-up to level select, into a stage
 * and back out again. Waits go by game time, which the helpers advance themselves, and a step that
 * cannot be completed throws. Choosing a stage has to come before winning it, because the
 * walkthrough is looked up by the selection held in StagesProxy. The game's own state is read
 * through its facade, to check where the player is.
 */
#include "app/JourneyTest.h"

#include "core/proxies/StagesProxy.h"
#include "game/VTGameMediator.h"
#include "game/VTSceneGame.h"
#include "platform/base/Strings.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <algorithm>
#include <array>

namespace vt::test {

namespace {

/// The buttons that lead towards level select, the most direct first. "Play" is a venue's introduction.
constexpr std::array<std::string_view, 13> WAYS_OUT{
    "OK",   "Yes",   "CloseButton",     "Close",    "Quit the Game", "New level",   "Play Again",
    "Skip", "Start", "Play as a guest", "Continue", "Play",          Player::PAUSE,
};

constexpr double LONGEST_WAY_OUT_SECONDS = 40;
constexpr double GLANCE_SECONDS = 0.5;
constexpr double PAGE_TURN_SECONDS = 1;

bool isOnlyScreen(std::string_view className)
{
    // Works on a copy without the background, so two screens shown at once do not count as either
    // one.
    auto shown = Player::screens();
    std::erase(shown, "ApplicationBackground");
    return shown.size() == 1 && shown.front() == className;
}

} // namespace

void JourneyTest::unlockEveryStageOnTheServer()
{
    // One bit for each stage, the first stage lowest: three stages would give (1 << 3) - 1 = 7.
    constexpr int EVERY_STAGE = (1 << StageId::STAGE_COUNT) - 1;
    host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": )" + std::to_string(EVERY_STAGE) + '}');
}

void JourneyTest::resumeAtLevelSelect(Launch options)
{
    options.isSignedIn = true;
    open(options);
    player.press("Continue");
    player.waitForScreen(LEVEL_SELECT);
}

void JourneyTest::chooseStage(StageId id)
{
    const auto& venues = proxy<StagesProxy>().getLevels();
    const auto isShown = [](const VTLevel& venue) { return Player::sees(venue.name); };
    player.find("SoundButton");
    const auto shown = std::find_if(venues.begin(), venues.end(), isShown) - venues.begin();
    // With venue 1 shown and venue 3 wanted, the arrow at -1 is pressed twice; with 2 shown and 0
    // wanted, the arrow at 0 is pressed twice.
    for (auto turns = std::abs(id.level - shown); turns > 0; --turns)
        player.press(Player::ARROW, id.level < shown ? 0 : -1);
    advance(PAGE_TURN_SECONDS);

    // Stages count from zero but their buttons from one, so stage 0 is the button "1".
    player.press(std::to_string(id.stage + 1));
    if (selection() != id)
        throw std::runtime_error("could not choose stage " + std::to_string(id.index() + 1));
}

bool JourneyTest::hasWalkthrough(int index)
{
    return std::any_of(WALKTHROUGHS.begin(), WALKTHROUGHS.end(),
                       [&](const StageWalkthrough& walkthrough) { return walkthrough.index == index; });
}

void JourneyTest::winStage()
{
    player.waitForPlay();
    const auto walkthrough = std::find_if(WALKTHROUGHS.begin(), WALKTHROUGHS.end(), [](const StageWalkthrough& known) {
        return known.index == selection().index();
    });
    if (walkthrough == WALKTHROUGHS.end())
        throw std::logic_error("stage " + std::to_string(selection().index() + 1) + " has no walkthrough");

    // The walkthrough passes game time only through this callback, one tick a call.
    Autopilot orla(host, [this] { tick(); });
    walkthrough->play(orla);
    orla.finish();
    player.waitFor("You finished the level in");
}

void JourneyTest::returnToLevelSelect()
{
    // At most 80 glances of half a second; one that finds the buttons changing uses up its turn
    // too.
    for (double seconds = 0; seconds < LONGEST_WAY_OUT_SECONDS; seconds += GLANCE_SECONDS) {
        const auto buttons = Player::buttons();
        advance(GLANCE_SECONDS);
        // Buttons that differ after the glance mean a screen is still coming or going, so nothing
        // is pressed yet.
        if (buttons != Player::buttons())
            continue;
        if (isOnlyScreen(LEVEL_SELECT) && Player::popovers().empty() && Player::canPress("SoundButton"))
            return;

        // The first match in the list wins, so the pause button is pressed only when no other way
        // out can be.
        const auto way = std::find_if(WAYS_OUT.begin(), WAYS_OUT.end(), Player::canPress);
        if (way != WAYS_OUT.end())
            player.press(*way);
    }
    throw std::runtime_error("no way to level select from " + join(Player::screens(), ", ") + " under ["
                             + join(Player::popovers(), ", ") + "], which says: " + join(Player::texts(), " | "));
}

void JourneyTest::paint()
{
    Stage::instance().flatten();
}

const VTSceneGame* JourneyTest::scene()
{
    const auto mediator = facade().retrieveMediator(VTGameMediator::MEDIATOR_NAME);
    return mediator ? mediator->viewComponent<VTSceneGame>() : nullptr;
}

bool JourneyTest::isPlaying()
{
    // The null check comes first, as there is no scene outside the game screen.
    return scene() && scene()->isRunning();
}

StageId JourneyTest::selection()
{
    return proxy<StagesProxy>().getSelection();
}

std::string editionName(Edition edition)
{
    return edition == Edition::Phone ? "Phone" : "WebPage";
}

} // namespace vt::test
