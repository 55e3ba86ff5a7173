#pragma once

#include "core/ui/AppMetrics.h"
#include "platform/display/Sprite.h"
#include "platform/scene/Image.h"

namespace vt {

/// The base of every display object of the GPU scene.
class VTGameUI : public Sprite, public AppMetrics {
public:
    /// Takes it off its parent. Subclasses also end what they have going.
    virtual void release() { removeFromParent(); }

    /// Whether the game is drawn with its double-sized art, and the factor of screen lengths that follows.
    static bool isRetina();
    static int density() { return isRetina() ? 2 : 1; }

    /// At the screen's density. These throw DataError for a picture that the atlas lacks.
    static Texture getPropTexture(const std::string& linkage);
    static Texture getPickupTexture(const std::string& linkage);
    static Texture getHUDTexture(const std::string& name);

protected:
    void construct() override;

    /// Making the object runs these two, in this order. Overrides of the first call the base first.
    virtual void initialize();
    virtual void buildInterface() { }

    /// Runs once, when the object first joins the scene.
    virtual void initializeStage() { }

    std::shared_ptr<Image> addImage(Texture texture, Point topLeft = {});

    /// Where the top left corner of a picture lies when its bottom centre is on the origin, moved by the offset.
    static Point standingTopLeft(const Texture& texture, Point offset = {});

    /// Makes the picture, from that corner, all that this object's own graphics draw: cheaper than an image, since
    /// every node costs each frame. A clear box covers its whole frame, margins and all, so that the bounds and the
    /// area that takes the pointer are what an image would give.
    void showPicture(const Texture& texture, Point topLeft);

private:
    Subscription _firstArrival;
};

} // namespace vt
