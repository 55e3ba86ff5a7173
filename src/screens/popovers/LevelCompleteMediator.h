#pragma once

#include "core/mediators/VTPopoverMediator.h"
#include "core/model/VTLevel.h"

namespace vt {

/// The mediator of the level-complete popover, which decides where each way out of it leads. It acts on a sign-in and
/// on the game server's answer only while its popover is open.
class LevelCompleteMediator : public VTPopoverMediator {
public:
    LevelCompleteMediator(std::string_view name, Object* view);

    /// The stage just finished.
    static const VTStage& getStage();

    static void connectToFacebook() { sendNotification(Notifications::FACEBOOK_LOGIN); }
    static void shareOnFacebook() { sendNotification(Notifications::POST_FACEBOOK); }

    /// The three ways out.
    void nextLevel();
    void selectLevel();
    void playAgain();

private:
    void compareWithBest(const Json& answer) const;
    void postScoreAfterSignIn() const;
    void leavePopover();
    void enterVenue(const VTLevel& venue);
    static void startSelectedStage();
};

} // namespace vt
