/*
 * Answers the buttons of the pause menu with notifications. Quitting takes two steps: quitGame
 * opens a message box with this mediator as its delegate, and the game is left only when
 * popoverDidSelectOption is called.
 */
#include "screens/popovers/PauseMediator.h"

#include "core/Popovers.h"
#include "core/Views.h"
#include "core/model/VTPopoverMessage.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

void PauseMediator::showHelp()
{
    sendNotification(Notifications::SHOW_POPOVER, Popovers::HELP);
    sendNotification(Notifications::TRACK_EVENT, "ViewHelp");
}

void PauseMediator::quitGame()
{
    sendNotification(Notifications::SHOW_MESSAGE,
                     VTPopoverMessage(shared(*this), getCopy("Game", "QuitGame"), getCopy("Game", "QuitMessage"),
                                      getCopy("Common", "No"), {getCopy("Common", "Yes")}));
}

void PauseMediator::resumeGame()
{
    sendNotification(Notifications::RESUME_GAME);
    closePopover();
}

// "Yes" is the only entry in the list of options, so neither argument is needed.
void PauseMediator::popoverDidSelectOption(std::size_t /*index*/, const std::string& /*title*/)
{
    // Stages are reported from 1, so index 0 is tracked as "LevelQuit/1".
    const int stageNumber = getStagesProxy()->getSelection().index() + 1;
    sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
    sendNotification(Notifications::HIDE_ALL_POPOVERS);
    sendNotification(Notifications::TRACK_EVENT, "LevelQuit/" + std::to_string(stageNumber));
}

} // namespace vt
