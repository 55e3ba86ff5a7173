/*
 * Reads the name, style and help from the level selected in the stages proxy at each call, keeping
 * no copy, and starts the game by asking for its view.
 */
#include "screens/views/GameInfoMediator.h"

#include "core/Views.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

const std::string& GameInfoMediator::getLevelName()
{
    return getStagesProxy()->getSelectedLevel().name;
}

const std::string& GameInfoMediator::getLevelStyle()
{
    return getStagesProxy()->getSelectedLevel().style;
}

const VTHelpPage& GameInfoMediator::getLevelHelp()
{
    return getStagesProxy()->getSelectedLevel().help;
}

void GameInfoMediator::playGame()
{
    sendNotification(Notifications::SHOW_VIEW, Views::GAME);
}

} // namespace vt
