/*
 * Builds texture atlases in steps spread over frames, each step booking the next, so that progress
 * can show between them. Core atlases and stage sheets run as separate chains but share one map of
 * atlases, which convertTexture() fills and getSpritesheet() reads. A new stage first drops the
 * sheets it does not list, then walks its queue and builds what is missing. The stage is announced
 * once two flags are set, in either order: one for the maze, one for the sheets.
 */
#include "game/assets/GameAssets.h"

#include "core/Notifications.h"
#include "core/proxies/SpritesheetProxy.h"
#include "game/GameConstants.h"
#include "game/LoadFailure.h"
#include "kelp/Log.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "platform/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/host/IWindow.h"
#include "platform/load/Definitions.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

// The stage's sheets fill the bar from where the core and background portions end.
constexpr double LEVEL_PROGRESS_START = GameConstants::LOAD_PORTION_CORE + GameConstants::LOAD_PORTION_BG;

void logAtlasStep(const std::string& text)
{
    Log::debug(text, "GameAssets");
}

void sendLoadProgress(double fraction)
{
    Facade::instance().sendNotification(Notifications::LEVEL_INIT_PROGRESS, fraction);
}

void reportBuiltAtlas(std::size_t count, std::size_t total, bool isCore)
{
    // The third of four core atlases reports three quarters of the core portion.
    const double share = static_cast<double>(count) / static_cast<double>(total);
    const double fraction = isCore ? GameConstants::LOAD_PORTION_CORE * share
                                   : LEVEL_PROGRESS_START + GameConstants::LOAD_PORTION_LEVEL * share;
    logAtlasStep(numberText(fraction) + "%   (" + std::to_string(count) + " / " + std::to_string(total) + ")   "
                 + (isCore ? "true" : "false"));
    sendLoadProgress(fraction);
}

bool isListed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Xml carriedDescription(const std::string& name)
{
    return Xml::parse(Definitions::instance().bytes(name));
}

} // namespace

GameAssets& GameAssets::instance()
{
    return Runtime::shared<GameAssets>();
}

const Spritesheet& GameAssets::describedSheet(std::string_view name)
{
    // A missing proxy ends in the same error as an unknown name.
    const auto* proxy = Facade::instance().retrieveProxy<SpritesheetProxy>();
    const Spritesheet* sheet = proxy ? proxy->getSpritesheet(name) : nullptr;
    if (!sheet)
        throw DataError("there is no sprite sheet " + std::string(name));
    const auto& pages = sheet->frameDatas;
    if (pages.size() != sheet->textureLinkages.size()
        || std::any_of(pages.begin(), pages.end(), std::mem_fn(&Xml::isEmpty)))
        throw DataError("a page of the sprite sheet " + std::string(name) + " has no description");
    return *sheet;
}

void GameAssets::initialize(bool isRetina, const Callback& callback)
{
    // Besides stopping pending steps, this empties the map. Atlases left in it would be skipped by
    // name in convertTexture() and keep their old density.
    release();
    _isRetina = isRetina;
    logAtlasStep("Initialize core textures BEGIN");
    buildCoreAtlas(0, callback);
}

void GameAssets::buildCoreAtlas(std::size_t position, const Callback& callback)
{
    static constexpr std::array CORE_ATLASES{HEROINE_SHEET, HUD_ATLAS, PROPS_ATLAS, PICKUPS_ATLAS};

    if (!runLoadStep([&] { convertTexture(CORE_ATLASES.at(position)); }))
        return;
    const std::size_t count = position + 1;
    reportBuiltAtlas(count, CORE_ATLASES.size(), true);
    if (count < CORE_ATLASES.size()) {
        // The callback is captured by value, because the reference passed in may be gone by the
        // next frame.
        _coreSteps.callAfterFrames(1, [this, count, callback] { buildCoreAtlas(count, callback); });
    } else {
        logAtlasStep("Initialize core textures COMPLETE");
        _coreSteps.callAfterFrames(1, callback);
    }
}

void GameAssets::initializeLevelTextures(std::vector<std::string> sheets, Callback callback)
{
    logAtlasStep("initializeLevelTextures - " + join(sheets, ","));
    // The queue has to be set before releaseUnneededTextures(), which compares the built sheets
    // with it.
    _queue = std::move(sheets);
    _areLevelTexturesReady = false;
    sendLoadProgress(LEVEL_PROGRESS_START);
    releaseUnneededTextures();
    _levelSteps.callAfterFrames(1, [this, callback = std::move(callback)] { buildLevelSheet(0, callback); });
}

void GameAssets::releaseUnneededTextures()
{
    // The list is emptied and refilled with the names that stay, in their old order. With A and B
    // built and B and C queued, A is freed, B stays and C is left for buildLevelSheet().
    for (const std::string& name : std::exchange(_convertedTextures, {})) {
        if (isListed(_queue, name)) {
            _convertedTextures.push_back(name);
        } else if (name != HEROINE_SHEET) {
            // The heroine's sheet is a core atlas as well, so it just leaves the list and its
            // atlas stays. For other sheets the name and the atlas go together, or
            // convertTexture() would find a stale one.
            logAtlasStep("releaseTexture - " + name);
            _atlases.erase(name);
        }
    }
}

void GameAssets::buildLevelSheet(std::size_t position, const Callback& callback)
{
    // Reached for an empty queue, or when the last sheet was built already: that sheet is skipped
    // below and books a step one past the end.
    if (position == _queue.size())
        return completeLevelTextures(callback);

    const std::string name = _queue[position];
    const std::size_t count = position + 1;
    if (!isListed(_convertedTextures, name)) {
        if (!runLoadStep([&] { convertTexture(name); }))
            return;
        // Listed even when convertTexture() had nothing to do, as for the heroine's sheet. A name
        // queued twice is then skipped the second time.
        _convertedTextures.push_back(name);
        reportBuiltAtlas(count, _queue.size(), false);
        if (count == _queue.size())
            return completeLevelTextures(callback);
    }
    _levelSteps.callAfterFrames(1, [this, count, callback] { buildLevelSheet(count, callback); });
}

void GameAssets::completeLevelTextures(const Callback& callback)
{
    _areLevelTexturesReady = true;
    sendLoadProgress(1);
    logAtlasStep("initializeLevelTextures COMPLETE");
    // The callback is booked for a later frame while the announcement below goes out at once, so
    // "MazeReady" comes first if the maze is already marked.
    _levelSteps.callAfterFrames(1, callback);
    announceMazeIfReady();
}

void GameAssets::convertTexture(std::string_view name)
{
    if (_atlases.contains(name))
        return;

    const auto atlas = std::make_shared<TextureAtlas>();
    // A page is uploaded here, behind the splash, and not when a figure first reaches it in the middle of play. It is
    // only ever drawn, so once the renderer has it the copy in main memory can go.
    const auto addPage = [&](const BitmapPtr& page, const Xml& description) {
        atlas->addPage(page, description);
        if (IRenderer* renderer = Runtime::current().host().window().renderer()) {
            // The upload has to come before the pixels are released. Without a renderer the page
            // keeps them.
            renderer->upload(page);
            page->releasePixels();
        }
    };
    const std::string extension = _isRetina ? "@2x.xml" : ".xml";
    if (name == HUD_ATLAS) {
        addPage(getBitmapData("HudSheet"), carriedDescription("hud" + extension));
    } else if (name == PROPS_ATLAS) {
        addPage(getBitmapData("PropsSheet"), carriedDescription("props" + extension));
    } else if (name == PICKUPS_ATLAS) {
        // The pickups have one density: neither name takes the retina suffix, so this goes past
        // getBitmapData().
        addPage(AssetsProxy::getBitmapAsset("pickups.png"), carriedDescription("pickups.xml"));
    } else {
        const Spritesheet& sheet = describedSheet(name);
        for (std::size_t page = 0; page < sheet.frameDatas.size(); ++page)
            addPage(getBitmapData(sheet.textureLinkages[page]), sheet.frameDatas[page]);
    }
    // Stored last, so an error on a later page leaves no half-built atlas under the name and
    // another call starts afresh.
    _atlases.emplace(name, atlas);
}

void GameAssets::abandonLevel()
{
    // A step left pending could still mark the abandoned stage's sheets as ready. The sheets built
    // so far stay listed, and the next stage can reuse them.
    _levelSteps.release();
    _isMazeReady = false;
    _areLevelTexturesReady = false;
}

void GameAssets::markMazeReady()
{
    _isMazeReady = true;
    announceMazeIfReady();
}

void GameAssets::announceMazeIfReady() const
{
    // Sending clears neither flag, so marking the maze again while both are set sends the notice
    // again.
    if (_isMazeReady && _areLevelTexturesReady)
        Facade::instance().sendNotification(Notifications::MAZE_READY);
}

void GameAssets::release()
{
    _coreSteps.release();
    abandonLevel();
    _atlases.clear();
    _convertedTextures.clear();
}

std::shared_ptr<const TextureAtlas> GameAssets::getSpritesheet(std::string_view name) const
{
    const auto found = _atlases.find(name);
    if (found == _atlases.end())
        throw DataError("the atlas " + std::string(name) + " has not been built");
    return found->second;
}

std::shared_ptr<Bitmap> GameAssets::getBitmapData(const std::string& name) const
{
    // On retina, "HudSheet" is fetched as "HudSheet2x".
    return AssetsProxy::getBitmapAsset(_isRetina ? name + "2x" : name);
}

} // namespace vt
