/*
 * Builds one post from the copy text, the selected level and the player's name, and shows it
 * through the extension or, where there is none, the SDK's feed dialog.
 */
#include "core/commands/facebook/PostToWall.h"

#include "core/Settings.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/proxies/CopyProxy.h"
#include "platform/base/Strings.h"

namespace vt {

void PostToWall::execute(const Notification&)
{
    const auto& player = getFacebookProxy()->getOwner();
    // A guest has no name to put into the post, so nothing is shown.
    if (!player)
        return;

    const FeedDialog post = composePost(player->name);
    if (ISocialExtension* native = extension()) {
        native->showFeedDialog(post);
        // Without this return the same post would go on to the SDK as well.
        return;
    }
    const FormFields fields{
        {"app_id", getFacebookProxy()->getAppId()}, {"name", post.name}, {"caption", post.caption},
        {"description", post.description},          {"link", post.link}, {"picture", post.picture},
    };
    bridge().ui("feed", fields);
}

FeedDialog PostToWall::composePost(const std::string& playerName)
{
    // The player's name goes in last, so that nothing in it is taken for a placeholder.
    const std::string text = replaceFirst(getCopyProxy()->getCopy("LevelComplete", "FacebookPost"), "{LEVEL}",
                                          getStagesProxy()->getSelectedLevel().name);
    // Only the first match of each placeholder is replaced. From "{USER} beat {LEVEL}", a level
    // named Oslo gives "{USER} beat Oslo", and a player named Ann then gives "Ann beat Oslo".
    return {
        .name = "Vostrand - Game",
        .caption = "Watch Vostrand on Talvix",
        .description = replaceFirst(text, "{USER}", playerName),
        .link = Settings::get(Settings::SITE_URL),
        .picture = Settings::get(Settings::PICTURE_URL),
    };
}

} // namespace vt
