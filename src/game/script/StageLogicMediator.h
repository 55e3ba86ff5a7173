#pragma once

#include "game/VTGameBaseMediator.h"
#include "game/actors/Pickup.h"

namespace vt {

class StageLogic;

/// A script's channel to the world, the HUD and the sound. What it asks for is done when the call returns.
class StageLogicMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "StageLogicMediator";

    explicit StageLogicMediator(StageLogic& script);

    /// In level units.
    Point playerPosition() const { return gameModel().playerPosition; }
    /// The last move that she tried to make; towards the viewer before her first.
    Point playerVec() const { return gameModel().playerVec; }
    void playPlayerAnimation(std::string_view id);

    /// For after any change to what the props block. The heroine feels it from the next frame.
    void refreshBounds(const PropList& props);

    /// Only a mover's drawing follows its anchor. A projectile also becomes the one that can hit.
    void addMover(Prop& prop);
    void removeMover(Prop& prop);

    /// Uses it up.
    void destroyHeldPickup();
    /// Parks it off the floor plan, from where receiveItem() can fetch it again.
    void setAsideHeldPickup(std::string_view sound = {});
    /// Puts it down at her feet.
    void dropCurrentPickup();
    /// The first pickup of that linkage goes into the hand, which should be empty.
    void receiveItem(std::string_view linkage);
    /// The last pickup of that linkage falls at the brother's feet.
    void dropPickupFromPatrol(const Prop& patrol, std::string_view linkage);

    /// Shows a text of the copy group "responses", with the pickup's name for its "{pickup}".
    void showResponse(std::string_view copyId, const Pickup* pickup = nullptr);
    void clearHelp();

    /// Showing a step cancels those that are still waiting to be shown.
    void showTutorialStep(const TutorialStepModel& step);
    void showTutorialStepIn(double seconds, const TutorialStepModel& step);
    void completeTutorialStep();

private:
    StageLogic& _script;
};

} // namespace vt
