#pragma once

#include "support/GameTest.h"

namespace vt::test {

/// A script with no puzzle. It records its hooks, and lends a test what a script may do.
class ProbeScript : public StageLogic {
public:
    using StageLogic::_loose;
    using StageLogic::direct;
    using StageLogic::propWithId;
    using StageLogic::propWithLinkage;
    using StageLogic::refreshBounds;
    using StageLogic::StageLogic;

    void handleInteraction(int propIndex, int pickupIndex) override;
    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> position) override;
    void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile) override;
    void handlePickup(int pickupIndex) override;

    StageLogicMediator& mediator() { return *_mediator; }

    std::vector<std::string> hooks;
};

/// The elements of a room 1350 x 1050, in which the heroine starts at (600, 600) and finishes left of x 200.
struct SmallStage {
    std::string walls;
    std::string pickups;
    std::string props;
    std::string logic = "Probe";
};

/// Plays rooms that the test describes, with the game's real pictures and a ProbeScript.
class SmallStageTest : public GameTest {
protected:
    static constexpr Point START{600, 600};
    static constexpr double FRAME = 1.0 / 60;

    /// A brother who hardly moves, 150 to her right, with the id "brother".
    static constexpr const char* IDLE_BROTHER =
        R"(<prop linkage="CorbinSpritesheet" interaction_id="brother" x="750" y="600" route="0,2"/>)";

    /// The level data with those rooms as its first stages.
    static std::string levelData(const std::vector<SmallStage>& stages);

    /// Starts the application on those rooms and makes the module.
    void beginLoad(const std::vector<SmallStage>& stages, StageChoice choice = {});
    void playStages(const std::vector<SmallStage>& stages, const StageChoice& choice = {});
    void playStage(const SmallStage& stage, const StageChoice& choice = {}) { playStages({stage}, choice); }

    /// Holds the key until the condition holds.
    void walkUntil(Key key, const std::function<bool()>& condition);
    void walkIntoBrother();

    static ProbeScript& script();
};

} // namespace vt::test
