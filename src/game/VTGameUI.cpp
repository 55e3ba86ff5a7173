/*
 * Provides what the scene's display objects share: textures looked up at the right density, a
 * two-step construction and the drawing of a picture into the object's own graphics. Construction
 * runs initialize() and then buildInterface(), while initializeStage() waits for the first arrival
 * on the stage.
 */
#include "game/VTGameUI.h"

#include "core/VTApplication.h"
#include "game/assets/GameAssets.h"
#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

Texture requireTexture(const TextureAtlas& atlas, const std::string& name)
{
    Texture texture = atlas.texture(name);
    if (!texture)
        throw DataError("there is no picture " + name);
    return texture;
}

std::string densityName(const std::string& linkage)
{
    // With the double-sized art, "lamp" becomes "lamp@2x". HUD pictures are looked up without this
    // suffix.
    return VTGameUI::isRetina() ? linkage + "@2x" : linkage;
}

} // namespace

bool VTGameUI::isRetina()
{
    return VTApplication::isHighDensity(appScale());
}

Texture VTGameUI::getPropTexture(const std::string& linkage)
{
    return requireTexture(GameAssets::instance().textureAtlasProps(), densityName(linkage));
}

Texture VTGameUI::getPickupTexture(const std::string& linkage)
{
    return requireTexture(GameAssets::instance().textureAtlasPickups(), densityName(linkage));
}

Texture VTGameUI::getHUDTexture(const std::string& name)
{
    return requireTexture(GameAssets::instance().textureAtlasHud(), name);
}

void VTGameUI::construct()
{
    initialize();
    buildInterface();
}

void VTGameUI::initialize()
{
    _firstArrival = listen(ADDED_TO_STAGE, [this] {
        // Cancelled before the hook runs, so that taking the object off and adding it again does
        // not initialize it twice.
        _firstArrival.cancel();
        initializeStage();
    });
}

std::shared_ptr<Image> VTGameUI::addImage(Texture texture, Point topLeft)
{
    auto image = addChild(make<Image>(std::move(texture)));
    image->setPosition(topLeft);
    return image;
}

Point VTGameUI::standingTopLeft(const Texture& texture, Point offset)
{
    // A picture 40 wide and 100 high with no offset gets its corner at (-20, -100).
    return {offset.x - halve(texture.width()), offset.y - texture.height()};
}

void VTGameUI::showPicture(const Texture& texture, Point topLeft)
{
    graphics().clear();
    graphics().drawRect({topLeft.x, topLeft.y, texture.width(), texture.height()}, Fill::solid(0, 0));
    const Rect drawn = texture.box().rect.translated(topLeft);
    // The bitmap is the whole atlas, so it is shifted until the picture's region falls on the
    // drawn box. A region at (300, 50) drawn at (-20, -100) needs a shift of (-320, -150).
    graphics().drawRect(drawn, Fill::picture(texture.bitmap(), drawn.topLeft() - texture.region().topLeft()));
}

} // namespace vt
