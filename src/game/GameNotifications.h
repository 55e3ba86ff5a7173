#pragma once

#include "game/hud/ContextualHelpToken.h"
#include "game/hud/TextFieldParams.h"
#include "game/hud/TutorialStepModel.h"
#include "platform/base/Geometry.h"
#include "platform/mvc/Notification.h"

#include <memory>
#include <vector>

namespace vt {

class Prop;

/// Where a brother lets a pickup fall.
struct PickupDrop {
    std::string linkage;
    Point anchor;
    Point screenAnchor;
};

/// The notifications by which the game module talks to itself.
struct GameNotifications {
    static constexpr NotificationName<std::vector<std::shared_ptr<Prop>>> REFRESH_DYNAMIC_BOUNDS{
        "RefreshDynamicBounds"};
    static constexpr NotificationName<std::shared_ptr<Prop>> ADD_MOVER{"AddMover"};
    static constexpr NotificationName<std::shared_ptr<Prop>> REMOVE_MOVER{"RemoveMover"};
    /// The animation's id.
    static constexpr NotificationName<std::string> PLAY_PLAYER_ANIMATION{"PlayPlayerAnimation"};

    /// The pickup's linkage.
    static constexpr NotificationName<std::string> PICK_UP_ITEM{"PickUpItem"};
    static constexpr NotificationName<std::string> RECEIVE_ITEM{"ReceiveItem"};
    static constexpr NotificationName<PickupDrop> DROP_PICKUP{"DropPickup"};
    static constexpr NotificationName<> DROP_CURRENT_PICKUP{"DropCurrentPickup"};
    static constexpr NotificationName<> DESTROY_HELD_PICKUP{"DestroyHeldPickup"};
    /// The sound to play, or nothing.
    static constexpr NotificationName<std::string> SET_ASIDE_HELD_PICKUP{"SetAsideHeldPickup"};

    /// The brother's name.
    static constexpr NotificationName<std::string> START_PATROL_PUNISHMENT{"StartPatrolPunishment"};
    static constexpr NotificationName<> END_PATROL_PUNISHMENT{"EndPatrolPunishment"};
    /// The patrol's linkage.
    static constexpr NotificationName<std::string> DISABLE_BROTHER{"DisableBrother"};

    /// The world keeps its token up to date, so an offer that the HUD puts off is never stale.
    static constexpr NotificationName<std::shared_ptr<const ContextualHelpToken>> SHOW_INTERACTION_HELP{
        "ShowInteractionHelp"};
    static constexpr NotificationName<std::string> SHOW_SIMPLE_RESPONSE{"ShowSimpleResponse"};
    static constexpr NotificationName<> CLEAR_HELP{"ClearHelp"};

    static constexpr NotificationName<> ACTIVATE_TUTORIAL{"ActivateTutorial"};
    static constexpr NotificationName<TutorialStepModel> SHOW_TUTORIAL_STEP{"ShowTutorialStep"};
    static constexpr NotificationName<> COMPLETE_TUTORIAL_STEP{"CompleteTutorialStep"};

    static constexpr NotificationName<TextFieldParams> ADD_TEXT_FIELD{"AddTextField"};
    static constexpr TextFieldAnswer REFERENCE_CLOCK_FIELD{"ReferenceClockField"};
    static constexpr TextFieldAnswer REFERENCE_HELP_FIELD{"ReferenceHelpField"};
    static constexpr TextFieldAnswer REFERENCE_CAUGHT_TITLE_FIELD{"ReferenceCaughtTitleField"};
    static constexpr TextFieldAnswer REFERENCE_CAUGHT_BODY_FIELD{"ReferenceCaughtHelpField"};
    static constexpr TextFieldAnswer REFERENCE_TUTORIAL_FIELD{"ReferenceTutorialField"};
};

} // namespace vt
