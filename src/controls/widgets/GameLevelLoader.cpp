/*
 * Builds a panel of fixed size with a heading above a progress bar, both centred across it. The
 * bar does not exist until buildInterface() has run, so percent() and setPercent() must not be
 * called before that.
 */
#include "controls/widgets/GameLevelLoader.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/CommonImages.h"
#include "kelp/Log.h"
#include "platform/data/Json.h"

namespace vt {

namespace {

constexpr Size LOADER_SIZE{269, 130};
constexpr double LOADER_TITLE_SIZE = 32;
constexpr double LOADER_TITLE_Y = 16;
constexpr double LOADER_BAR_Y = 67;

} // namespace

GameLevelLoader::GameLevelLoader()
    : VTScaleUI(Art::bitmap(CommonImages::POPOVER_SKIN), std::nullopt, scaled(LOADER_SIZE.width),
                scaled(LOADER_SIZE.height))
{
}

void GameLevelLoader::buildInterface()
{
    VTScaleUI::buildInterface();
    const auto title = addChild(Labels::heading(Labels::copy("Game", "Loading"), LOADER_TITLE_SIZE));
    Layout::placeCentred(*title, width(), LOADER_TITLE_Y);
    // Asks for the short bar on a web page too: the panel is 269 reference units wide, and the
    // long bar's fill alone reaches 13 + 339 = 352.
    _progressBar = addChild(make<ProgressBar>(true));
    Layout::placeCentred(*_progressBar, width(), LOADER_BAR_Y);
    render();

    Log::debugObject(Json::object({{"GameLoaderWidth", width()},
                                   {"TitleLabelWidth", title->width()},
                                   {"ProgressBarWidth", _progressBar->width()}}),
                     this);
}

} // namespace vt
