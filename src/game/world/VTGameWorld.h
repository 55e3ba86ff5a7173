#pragma once

#include "game/actors/GamePlayer.h"
#include "game/maze/CollisionManager.h"
#include "game/maze/VTGameMaze.h"
#include "game/world/Interactions.h"
#include "game/world/Movers.h"

namespace vt {

class InputManager;
class TutorialArrow;

/// The stage in play. It assembles a stage from the level data over several frames, and runs each frame of play through
/// its collaborators. One world serves every stage of a visit to the game screen.
class VTGameWorld : public VTGameUI {
public:
    void release() override;

    /// The callback runs once the stage is assembled. A stage that cannot be built sends "GameFailed" instead.
    void loadLevel(int index, std::function<void()> onAssembled);
    /// Discards the stage, with all that it had scheduled.
    void reset();
    bool isAssembled() const { return _interactions != nullptr; }

    void pause();
    void unpause();

    // Everything from here on is for an assembled stage only.

    void update(double seconds, InputManager& input);
    void resetPlayerPosition();
    void refreshBounds();
    void disableBrother(std::string_view linkage) { _movers->disableBrother(linkage, _level->distractionAnimation); }
    void addMover(Prop& prop) { _movers->add(prop); }
    void removeMover(Prop& prop) { _movers->remove(prop); }
    void playPlayerAnimation(std::string_view id) { _heroine->playOnce(id); }
    void dropPickup(const PickupDrop& drop);
    void dropCurrentPickup() { _hand->dropCurrentPickup(_collisions->playerPosition(), _heroine->position()); }

    void checkForTutorial();
    void highlightTutorialStep(const TutorialStepModel& step);
    void completeTutorialStep();

    Hand& hand() { return *_hand; }
    const Hand& hand() const { return *_hand; }
    const LevelData& level() const { return *_level; }
    const VTGameMaze& maze() const { return *_maze; }
    const ActorLayer& actors() const { return *_actors; }
    const GamePlayer& heroine() const { return *_heroine; }
    const CollisionManager& collisions() const { return *_collisions; }
    const Interactions& interactions() const { return *_interactions; }
    const Movers& movers() const { return *_movers; }
    const StageLogic& script() const { return *_script; }

protected:
    void initialize() override;

private:
    void finishSetUp();
    void assemble(void (VTGameWorld::*step)());
    void beginAssembly();
    void finishAssembly();
    void moveHeroine(Point vector, double seconds);
    void placeHeroine();
    void pan();

    std::shared_ptr<VTGameWorldMediator> _mediator;
    std::shared_ptr<ActorLayer> _actors;
    std::shared_ptr<GamePlayer> _heroine;
    std::shared_ptr<TutorialArrow> _arrow;
    std::unique_ptr<CollisionManager> _collisions;
    std::unique_ptr<Hand> _hand;

    int _levelIndex = 0;
    std::function<void()> _onAssembled;
    const LevelData* _level = nullptr;
    std::shared_ptr<VTGameMaze> _maze;
    std::shared_ptr<StageLogic> _script;
    std::unique_ptr<Movers> _movers;
    std::unique_ptr<Interactions> _interactions;
    bool _isPaused = false;
};

} // namespace vt
