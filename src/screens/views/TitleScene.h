#pragma once

#include "core/ui/VTView.h"

namespace vt {

class KelpBitmap;

/// The pictures of the title screen and the story that they act out: the town rises, the lovers' photograph drops in,
/// and the two brothers come up and tear it apart. It is built with everything at rest.
class TitleScene : public VTView {
public:
    /// Where the band rests, and so where the next screen's body takes over from it.
    static double bandTop(const Rect& centreFrame);

    /// The strip along the bottom, which carries the buttons.
    Sprite& band() const { return *_bottomBucket; }

    /// These add the scene's moves to the screen's timeline.
    void enter(Timeline& entry);
    void leave(Timeline& exit) const;

protected:
    void buildInterface() override;

private:
    struct Brother;
    struct PhotoHalf;

    /// A picture whose pivot stands at a point of the centre frame.
    std::shared_ptr<KelpBitmap> makePivoted(std::string_view name, Point pivot, Point place) const;
    std::shared_ptr<KelpBitmap> addCentred(std::string_view name, double top);
    void buildBand();
    Point inFrame(Point place) const;

    void raiseBrother(Timeline& entry, KelpBitmap& picture, const Brother& brother) const;
    void lowerBrother(Timeline& exit, KelpBitmap& picture, const Brother& brother) const;
    void swapPhoto();
    void tearOff(Timeline& entry, KelpBitmap& picture, const PhotoHalf& half) const;
    void flingAway(Timeline& exit, KelpBitmap& picture, double x, double turn) const;

    std::shared_ptr<KelpBitmap> _buildings;
    std::shared_ptr<KelpBitmap> _gameTitle;
    std::shared_ptr<KelpBitmap> _brotherLeft;
    std::shared_ptr<KelpBitmap> _brotherRight;
    std::shared_ptr<Sprite> _bottomBucket;
    std::shared_ptr<KelpBitmap> _arrow;
    std::shared_ptr<KelpBitmap> _photoWhole;
    std::shared_ptr<KelpBitmap> _talvixCTA;
    std::shared_ptr<KelpBitmap> _photoLeft;
    std::shared_ptr<KelpBitmap> _photoRight;

    static const Brother LEFT_BROTHER;
    static const Brother RIGHT_BROTHER;
    static const PhotoHalf LEFT_HALF;
    static const PhotoHalf RIGHT_HALF;
};

} // namespace vt
