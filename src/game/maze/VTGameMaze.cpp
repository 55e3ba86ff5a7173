/*
 * Builds the ground of a stage: the walls go into a collision map, then the row houses and the
 * background are added as images. The background comes from the loaded assets on mobile and from a
 * download elsewhere, and both ways end in addBackground(), which reports the maze ready. The map
 * of the walls stays as painted, while a second one is made from it whenever the blocking props
 * change.
 */
#include "game/maze/VTGameMaze.h"

#include "core/VTApplication.h"
#include "game/LoadFailure.h"
#include "game/assets/GameAssets.h"
#include "game/maze/VTGameMazeMediator.h"
#include "kelp/Log.h"
#include "kelp/net/AdvancedLoader.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/host/IWindow.h"
#include "platform/render/IRenderer.h"

#include <algorithm>

namespace vt {

namespace {

/// The widest texture that every device takes.
constexpr int BACKGROUND_COLUMN_WIDTH = 2048;
constexpr double ROW_HOUSES_OVERLAP = 2;

} // namespace

// _panning is worked out from _projection, so the projection must stay declared first.
VTGameMaze::VTGameMaze(const LevelData& level, double sceneWidth, double sceneHeight)
    : _level(level)
    , _projection(level, sceneWidth, sceneHeight, density())
    , _panning(level, _projection, sceneWidth, sceneHeight, density())
{
}

void VTGameMaze::initialize()
{
    VTGameUI::initialize();
    _mediator = make<VTGameMazeMediator>(*this);
}

void VTGameMaze::release()
{
    VTGameUI::release();
    // The listeners capture this maze, so they go before the loader is unloaded. _loader is null
    // when nothing was downloaded.
    _download.clear();
    if (_loader)
        _loader->unload();
    _mediator->release();
}

void VTGameMaze::buildLevel()
{
    const std::string mobile = isMobile() ? "true" : "false";
    Log::debug("buildLevel - isMobile? " + mobile, this);
    VTApplication::sharedApplication()->trace("<br/>Build level with mobile " + mobile);

    setPosition(_panning.startOffset());
    paintWalls();
    addRowHouses();
    if (isMobile())
        addBackground(*GameAssets::instance().getBitmapData(_level.prerender));
    else
        downloadBackground();
}

void VTGameMaze::paintWalls()
{
    // A wall of no width or height still blocks a strip this thick. The division is done in double
    // to keep the fraction.
    const double thinnest = static_cast<double>(WallData::THINNEST) / density();
    _boundaries = CollisionMap(_level.width, _level.height);
    for (const WallData& wall : _level.walls) {
        const Rect& area = wall.area;
        _boundaries.block({area.x, area.y, std::max(area.width, thinnest), std::max(area.height, thinnest)});
    }
}

void VTGameMaze::refreshDynamicBounds(const PropList& props)
{
    // Starting again from the bare walls frees the floor under props that have moved or stopped
    // blocking. The walls must be painted first, and buildLevel() does not fill this map itself.
    _compositeBounds = _boundaries;
    for (const auto& prop : props) {
        if (const auto& rect = prop->blockingRect())
            _compositeBounds.block(rect->translated(prop->anchor()));
    }
}

bool VTGameMaze::isInFinishArea(Point position) const
{
    const Rect& area = _level.endArea;
    return position.x > area.x && position.x < area.right() && position.y > area.y && position.y < area.bottom();
}

void VTGameMaze::addRowHouses()
{
    const Texture texture(GameAssets::instance().getBitmapData("RowHouses"));
    // The origin is the lower left corner of the row, hence the height taken off.
    const Point first = _projection.rowHousesOrigin() - Point{0, texture.height()};
    // A texture 500 wide is drawn at 0 and at 498, so that the two copies overlap.
    for (const double x : {0.0, texture.width() - ROW_HOUSES_OVERLAP})
        addImage(texture, first + Point{x, 0});
}

void VTGameMaze::downloadBackground()
{
    const std::string url = _level.url + (isRetina() ? "@2x.png" : ".png");
    // Runs after this function has returned, so it holds its own copy of the address. It serves
    // both a failed load and content without a picture.
    const auto fail = [this, url] {
        GameAssets::instance().abandonLevel();
        reportLoadFailure(_level.logic + ": the background " + url + " did not arrive");
    };

    _loader = make<AdvancedLoader>();
    // Both listeners are in place before load() is called, so no event can come too early.
    _download += _loader->listen(AdvancedLoaderEvent::LOAD_FAILED, fail);
    _download += _loader->listen(AdvancedLoaderEvent::CONTENT_READY, [this, fail] {
        // The picture is fetched before the loader is unloaded.
        const auto picture = _loader->getBitmapData();
        _loader->unload();
        if (picture)
            addBackground(*picture);
        else
            fail();
    });
    Log::debug("Loaded prerender - " + url, this);
    _loader->load(url);
}

void VTGameMaze::addBackground(const Bitmap& picture)
{
    Log::debug("Init background prerender BEGIN", this);
    IRenderer* renderer = Runtime::current().host().window().renderer();
    for (int left = 0; left < picture.width(); left += BACKGROUND_COLUMN_WIDTH) {
        // A picture 5000 wide is cut into columns of 2048, 2048 and 904, placed at 0, 2048 and
        // 4096.
        const int width = std::min(BACKGROUND_COLUMN_WIDTH, picture.width() - left);
        const BitmapPtr column = picture.cropped(left, 0, width, picture.height());
        // Uploaded behind the splash; the background is only ever drawn, so the copy in main memory can go.
        if (renderer) {
            // The upload needs the pixels, so it comes before their release. Without a renderer
            // they are kept.
            renderer->upload(column);
            column->releasePixels();
        }
        addImage(Texture(column), _projection.backgroundOrigin() + Point{static_cast<double>(left), 0});
    }
    Log::debug("Init background prerender COMPLETE", this);
    VTApplication::sharedApplication()->trace("<br/>Add prerender to stage.");
    // Comes last, when every column has been added.
    GameAssets::instance().markMazeReady();
}

} // namespace vt
