/*
 * Owns the parts of a stage and decides the order in which they are built, run and torn down. The
 * mediator, actor layer, heroine, collisions and hand are made once and serve every stage; the
 * maze, script, movers and interactions are made for each. Assembly has two halves, with the
 * loading of the sprite sheets between them, and both run through assemble() so that bad data ends
 * in reset() and a report. During play, update() moves the heroine first and lets the others react
 * to her new position.
 */
#include "game/world/VTGameWorld.h"

#include "game/LoadFailure.h"
#include "game/assets/GameAssets.h"
#include "game/input/InputManager.h"
#include "game/script/StageLogic.h"
#include "game/world/LevelNeeds.h"
#include "game/world/TutorialArrow.h"
#include "game/world/VTGameWorldMediator.h"
#include "platform/base/DataError.h"

#include <algorithm>

namespace vt {

namespace {

constexpr int TUTORIAL_LEVEL_ID = 0;

} // namespace

void VTGameWorld::initialize()
{
    VTGameUI::initialize();
    // Nothing in a stage listens to the pointer, so the pointer's search, which runs every frame, takes the world as
    // one target rather than looking through each of its props.
    setPointerChildren(false);
    GameAssets::instance().initialize(isRetina(), guarded([this] { finishSetUp(); }));
}

void VTGameWorld::finishSetUp()
{
    // The mediator and the actor layer come first, since the hand keeps references to both.
    _mediator = make<VTGameWorldMediator>(*this);
    _actors = make<ActorLayer>();
    _heroine = make<GamePlayer>(_mediator->gameData().playerAnimations());
    _collisions = std::make_unique<CollisionManager>();
    _hand = std::make_unique<Hand>(*_actors, *_mediator);
    addChild(_actors);
    _actors->addChild(_heroine);
    // Centres the world in a taller app: 100 extra units move it down by 50. A shorter app leaves
    // it at 0.
    setY(std::max(0.0, (_mediator->appHeight() - GameConstants::STANDALONE_H) / 2));

    // loadLevel() may have been called before the assets were ready. It then only left its
    // callback, and the assembly starts here.
    if (_onAssembled)
        assemble(&VTGameWorld::beginAssembly);
}

void VTGameWorld::release()
{
    VTGameUI::release();
    // Without a mediator the set-up never finished, and the members released below are still null.
    if (!_mediator)
        return;
    reset();
    _heroine->release();
    _collisions->release();
    _mediator->release();
}

// Works before or after the set-up has finished. It does not discard an earlier stage, so reset()
// must come first if there is one.
void VTGameWorld::loadLevel(int index, std::function<void()> onAssembled)
{
    _levelIndex = index;
    _onAssembled = std::move(onAssembled);
    if (_mediator)
        assemble(&VTGameWorld::beginAssembly);
}

void VTGameWorld::assemble(void (VTGameWorld::*step)())
{
    try {
        (this->*step)();
    } catch (const DataError& error) {
        // The text is built before reset() clears _level. It reads like "level 3 (Attic): there is
        // no script Attic". If the level itself was not found, there is no prefix.
        const std::string where = _level ? "level " + std::to_string(_levelIndex) + " (" + _level->logic + "): " : "";
        reset();
        reportLoadFailure(where + error.what());
    }
}

void VTGameWorld::beginAssembly()
{
    _level = &_mediator->gameData().level(_levelIndex);
    checkLevelNeeds(*_level);

    _maze = make<VTGameMaze>(*_level, _mediator->appWidth(), _mediator->appHeight());
    // Index 0 puts the maze behind the actors.
    addChildAt(_maze, 0);
    _maze->buildLevel();
    // Maze and actors are separate children and must share one position, or the projected places
    // would not match the walls.
    _actors->setPosition(_maze->position());
    _actors->addPickups(*_level, _maze->projection());
    // The props have to wait for these sheets, so the rest of the assembly runs from the callback.
    GameAssets::instance().initializeLevelTextures(sheetsNeededBy(*_level),
                                                   guarded([this] { assemble(&VTGameWorld::finishAssembly); }));
}

// The order matters. The heroine is placed before addProps(), whose sort then includes her. The
// bounds need the finished props, and the script gets both filled lists. The interactions come
// last, because they refer to the script and because isAssembled() goes by them.
void VTGameWorld::finishAssembly()
{
    _collisions->init(_maze->boundaries(), _level->start);
    resetPlayerPosition();
    _actors->addProps(*_level, _maze->projection());
    _maze->refreshDynamicBounds(_actors->props());
    refreshBounds();

    _movers = std::make_unique<Movers>(*_actors, _maze->projection(), *_hand, *_mediator);
    _script = StageLogic::create(_level->logic, _actors->pickups(), _actors->props());
    _interactions = std::make_unique<Interactions>(*_actors, *_hand, *_script, *_mediator);
    // The callback is taken out before it runs, so it can set a new one through loadLevel().
    std::exchange(_onAssembled, {})();
}

// Also clears up a stage that is only half built, so each part that may be absent is checked.
// Calling it twice does no harm.
void VTGameWorld::reset()
{
    if (!_mediator)
        return;
    GameAssets::instance().abandonLevel();
    _mediator->cancelStageCalls();
    // The arrow hangs on a prop or pickup, so it is taken off before those are released.
    completeTutorialStep();
    // The interactions refer to the script, and the movers to the maze's projection, so both go
    // before what they refer to.
    _interactions.reset();
    _movers.reset();
    if (_script)
        std::exchange(_script, {})->release();
    if (_maze)
        std::exchange(_maze, {})->release();
    _hand->empty();
    _actors->clear();
    _level = nullptr;
    _isPaused = false;
}

void VTGameWorld::pause()
{
    // Before a stage is assembled nothing is marked as paused, so a later unpause() does nothing
    // either.
    if (!isAssembled())
        return;
    _isPaused = true;
    _heroine->stop();
    _script->pauseLogic();
    _actors->pause();
}

void VTGameWorld::unpause()
{
    // Only the first call after a pause resumes anything.
    if (!std::exchange(_isPaused, false))
        return;
    _heroine->resume();
    _script->unpauseLogic();
    _actors->resume();
}

// The candidate and the patrols' catch test both use the position she has just reached. She is
// sorted after the movers, when they have their new places. The action comes last and so acts on
// this frame's candidate.
void VTGameWorld::update(double seconds, InputManager& input)
{
    moveHeroine(input.getMovementVector(), seconds);
    pan();
    _interactions->update(*_collisions);
    _movers->update(seconds, *_collisions, *_script);
    _actors->restack(*_heroine);
    if (input.takeAction())
        _interactions->act();
}

void VTGameWorld::moveHeroine(Point vector, double seconds)
{
    const Point move = GamePlayer::controlVectorToPlayerSpeed(vector, seconds);
    // Her animation follows the movement asked for, while her position is what the collisions
    // allow.
    _heroine->handleMovementVector(move);
    const Point position = _collisions->movePlayer(move, seconds);
    placeHeroine();
    if (_maze->isInFinishArea(position))
        _mediator->completeLevel();
}

// Derives her screen place and scale from the collision position, so it must run after anything
// that changes that position.
void VTGameWorld::placeHeroine()
{
    const Point position = _collisions->playerPosition();
    const Projection& projection = _maze->projection();
    _heroine->setPosition(projection.position2Dto3D(position) + Point{0, GameConstants::WALL_HEIGHT * density()});
    _heroine->setDepthScale(projection.actorScaleAt(position.y));
}

void VTGameWorld::pan()
{
    // Both layers get the same offset, which keeps her and the props aligned with the maze.
    const Point offset = _maze->panning().follow(_actors->position(), _heroine->position());
    _maze->setPosition(offset);
    _actors->setPosition(offset);
}

void VTGameWorld::refreshBounds()
{
    // On false she keeps her place and depth.
    if (!_collisions->refreshBounds(_maze->compositeBounds()))
        return;
    placeHeroine();
    _actors->restack(*_heroine);
}

void VTGameWorld::resetPlayerPosition()
{
    _collisions->warpPlayer(_level->start);
    placeHeroine();
    _actors->restack(*_heroine);
    _heroine->play("idle_front");
    // play() has just started an animation, which must not run during a pause.
    if (_isPaused)
        _heroine->stop();
}

// An unknown linkage is ignored. As a mover the pickup is projected and sorted in the next pass.
void VTGameWorld::dropPickup(const PickupDrop& drop)
{
    if (Pickup* pickup = _script->getPickupByLinkage(drop.linkage)) {
        pickup->moveAnchor(drop.anchor);
        pickup->setAnchor3D(drop.screenAnchor);
        addMover(*pickup);
    }
}

void VTGameWorld::checkForTutorial()
{
    if (_level->id == TUTORIAL_LEVEL_ID && _mediator->firstTry())
        _mediator->scheduleTutorial();
}

void VTGameWorld::highlightTutorialStep(const TutorialStepModel& step)
{
    // A prop goes before a pickup of the same linkage. If neither exists, an arrow already shown
    // stays where it is.
    Prop* target = _script->getPropByLinkage(step.arrowLinkage);
    if (!target)
        target = _script->getPickupByLinkage(step.arrowLinkage);
    if (!target)
        return;
    // The arrow is made on first use and kept, since it can be used again after its release.
    if (!_arrow)
        _arrow = make<TutorialArrow>();
    _arrow->pointAt(*target, step);
}

void VTGameWorld::completeTutorialStep()
{
    if (_arrow)
        _arrow->release();
}

} // namespace vt
