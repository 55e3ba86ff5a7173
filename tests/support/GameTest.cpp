/*
 * Takes a stage from launch to play and gives tests a view of the running game. play() starts the
 * application, makes the module, waits for the load and sends "LevelReady"; reload() repeats only
 * the last part in the same module. Waiting and counting both rest on the recorded notifications,
 * so the record is emptied before each load. The readers reach the world through the module's
 * scene and throw when a link in that chain is missing.
 */
#include "support/GameTest.h"

#include "core/proxies/StagesProxy.h"
#include "game/VTGameProxy.h"
#include "game/VTSceneGame.h"
#include "platform/base/Strings.h"
#include "platform/display/Stage.h"

namespace vt::test {

namespace {

constexpr const char* LEVEL_DATA_FILE = "game_data.xml";

// Turns a null pointer into an exception that names what was missing. The reference is borrowed
// and lasts only as long as the object.
template <class T>
const T& present(const T* object, std::string_view what)
{
    if (!object)
        throw std::logic_error("there is no " + std::string(what));
    return *object;
}

std::string linkageOf(const Prop* item)
{
    return item ? item->linkage() : std::string();
}

} // namespace

void GameTest::play(const StageChoice& choice)
{
    startApplication(choice);
    hostModule();
    requireLoad();
    startPlay();
}

void GameTest::startApplication(const StageChoice& choice)
{
    if (!choice.levelData.empty())
        host.http().serve(LEVEL_DATA_FILE, choice.levelData);
    start(choice.launch);
    // The host's rules outlive a run, so the substitute is taken back as soon as start-up has read
    // it.
    if (!choice.levelData.empty())
        host.http().restore(LEVEL_DATA_FILE);

    overhear({Notifications::MAZE_READY, Notifications::GAME_FAILED, Notifications::LEVEL_COMPLETE,
              GameNotifications::START_PATROL_PUNISHMENT, GameNotifications::SHOW_TUTORIAL_STEP});
    // Comes after start(), because the proxy is registered only in a running application.
    if (!choice.isFirstTry)
        proxy<StagesProxy>().unlockStages(StageId{0, 1}.bit());
    selectStage(choice.index);
}

void GameTest::hostModule()
{
    // A "MazeReady" left over from an earlier stage would end the wait in awaitLoad() too soon.
    forgetHeard();
    const std::string className = KelpMediator::sharedMediator().getObjectClass("Game");
    const auto game =
        std::dynamic_pointer_cast<VTGame>(ClassRegistry::instance().create<VTView, bool>(className, false));
    // Called just for its exception, in case the class made by name is not a game.
    present(game.get(), "game module");
    // Held weakly: the display list keeps the module alive, and once it is gone the readers throw
    // instead of touching a dead object.
    _game = game;
    Stage::instance().addChild(game);
}

bool GameTest::awaitLoad()
{
    const auto hasFailed = [this] { return timesHeard(Notifications::GAME_FAILED) > 0; };
    // Failure is looked at first, and world() is asked only after "MazeReady", since before that
    // there may be no world and asking would throw.
    if (!advanceUntil(
            [&] { return hasFailed() || (timesHeard(Notifications::MAZE_READY) > 0 && world().isAssembled()); }))
        throw std::runtime_error("the stage never loaded");
    return !hasFailed();
}

void GameTest::requireLoad()
{
    if (!awaitLoad())
        throw std::runtime_error("the stage failed to load:\n" + join(host.printed("[ERROR]"), "\n"));
}

void GameTest::startPlay()
{
    facade().sendNotification(Notifications::LEVEL_READY);
    tick();
}

void GameTest::reload(int index)
{
    beginReload(index);
    requireLoad();
    startPlay();
}

void GameTest::beginReload(int index)
{
    // Must come before "StartGame", so that the wait and the counts see the new load alone.
    forgetHeard();
    selectStage(index);
    facade().sendNotification(Notifications::START_GAME);
}

void GameTest::releaseModule()
{
    // Does nothing to a module that is gone already; the tick follows in either case.
    if (const auto game = _game.lock()) {
        game->release();
        game->removeFromParent();
    }
    tick();
}

void GameTest::selectStage(int index)
{
    const StageId id = StageId::fromIndex(index).value();
    auto& stages = proxy<StagesProxy>();
    stages.selectStage(stages.getLevels().at(id.level), id.stage);
}

void GameTest::hold(Key key, double seconds)
{
    // The key stays down for the whole advance, and the release follows after the last tick of it.
    host.window().push(KeyInput{key, true});
    advance(seconds);
    release(key);
}

void GameTest::act()
{
    if (VTGameUI::isMobile()) {
        tap(host.window().viewport().centre());
    } else {
        press(Key::Space);
        release(Key::Space);
    }
}

const VTSceneGame& GameTest::scene() const
{
    return present(present(_game.lock().get(), "game module").root(), "scene");
}

const VTGameWorld& GameTest::world() const
{
    return present(scene().world(), "world");
}

const GameHUD& GameTest::hud() const
{
    return present(scene().hud(), "HUD");
}

bool GameTest::isRunning() const
{
    return scene().isRunning();
}

std::string GameTest::heldItem() const
{
    return linkageOf(world().hand().heldPickup());
}

std::string GameTest::candidate() const
{
    return linkageOf(world().interactions().candidate());
}

const Prop& GameTest::prop(std::string_view name) const
{
    // The linkage is the fallback. The loop has no break, so of several props with this
    // interaction id the last one replaces those found before it.
    const Prop* found = world().script().getPropByLinkage(name);
    for (const auto& each : world().actors().props()) {
        if (each->interactionId() == name)
            found = each.get();
    }
    return present(found, name);
}

const Pickup& GameTest::pickup(std::string_view linkage) const
{
    return present(world().script().getPickupByLinkage(linkage), linkage);
}

std::vector<const PatrollingProp*> GameTest::patrols() const
{
    std::vector<const PatrollingProp*> found;
    for (const auto& each : world().actors().props()) {
        // The cast gives null for a prop that doesn't patrol, which leaves it out. The pointers
        // belong to the world.
        if (const auto* patrol = dynamic_cast<const PatrollingProp*>(each.get()))
            found.push_back(patrol);
    }
    return found;
}

int GameTest::clockSeconds() const
{
    return proxy<VTGameProxy>().model().elapsedTime;
}

std::string GameTest::helpText() const
{
    return hud().helpTab().isShown() ? hud().helpTab().label().text() : std::string();
}

std::string GameTest::tutorialText() const
{
    // The popup may not exist at all, and that reads the same as a hidden one.
    const TutorialPopup* popup = hud().tutorialPopup();
    return popup && popup->visible() ? popup->label().text() : std::string();
}

std::string GameTest::response(std::string_view id)
{
    return KelpMediator::sharedMediator().getCopy("responses", id);
}

int GameTest::timesPlayed(std::string_view sound)
{
    // The slash and the dot fence in the whole file name: "/ChairDragSound." doesn't match a sound
    // whose name merely contains those words.
    return static_cast<int>(host.sound().played("/" + std::string(sound) + ".").size());
}

std::optional<int> GameTest::finishingTime() const
{
    const std::vector<int> times = bodiesHeard(Notifications::LEVEL_COMPLETE);
    // Empty until the stage has been completed, so a test can use it as a yes or no as well.
    return times.empty() ? std::nullopt : std::optional(times.front());
}

std::vector<int> GameTest::tutorialSteps() const
{
    // Repeats are kept: a step announced twice gives 0, 1, 1 and not 0, 1.
    std::vector<int> indices;
    for (const TutorialStepModel& step : bodiesHeard(GameNotifications::SHOW_TUTORIAL_STEP))
        indices.push_back(step.index);
    return indices;
}

} // namespace vt::test
