/*
 * Builds the title pictures in their resting places and writes their arrival and departure onto
 * timelines that the caller passes in. The build fixes where things end up, so most entry moves
 * state only where a picture comes from, and the exit moves state where it goes. The photograph
 * exists three times: the whole one is on the stage from the start, and its two halves stay off it
 * until a call on the entry timeline exchanges them. The interface must be built before either
 * timeline is filled.
 */
#include "screens/views/TitleScene.h"

#include "controls/style/Art.h"
#include "controls/style/Layout.h"
#include "core/assets/CommonImages.h"
#include "core/assets/Welcome.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

/// Places are measured from the centre frame's top-left corner, except the arrow's height, which is in the band.
constexpr double BUILDINGS_TOP = 9;
constexpr double GAME_TITLE_TOP = 14;
constexpr double WHOLE_PHOTO_TOP = 50;
constexpr Point ARROW_PLACE{238, 26};
constexpr Point TITLE_BROADCASTER_PLACE{766, 486};

constexpr double BAND_ABOVE_FRAME_BOTTOM = 261;
constexpr double SKY_HEIGHT = 289;
constexpr double ARROW_DROP = 60;
constexpr double BROTHER_HIDING_DEPTH = 10;

constexpr DropShadow PHOTO_SHADOW{.distance = 4, .angle = 90, .alpha = 0.09};
constexpr double TORN_SHADOW_DISTANCE = 8;
/// How far a half of the photograph reaches from its pivot when it has turned to fly off.
constexpr double PHOTO_HALF_REACH = 250;
constexpr double PHOTO_HALF_SPIN = 35;

} // namespace

// The pivot is a point in the picture and the place is where that point rests in the centre frame.
// The lean is his rotation while hidden; risesAt counts on the entry timeline, sinksAt on the
// exit.
struct TitleScene::Brother {
    Point pivot;
    Point place;
    double lean;
    double risesAt;
    double sinksAt;
};

struct TitleScene::PhotoHalf {
    Point pivot;
    Point place;
    /// Where the pivot lies, and how the half is turned, while it covers its part of the whole photograph.
    Point inWholePhoto;
    double turn;
    double tornShadowAngle;
};

const TitleScene::Brother TitleScene::LEFT_BROTHER{
    .pivot = {76, 146}, .place = {96, 170}, .lean = 12.5, .risesAt = 0.7, .sinksAt = 0.7};
const TitleScene::Brother TitleScene::RIGHT_BROTHER{
    .pivot = {121, 160}, .place = {781, 184}, .lean = -12.7, .risesAt = 0.8, .sinksAt = 0.6};
const TitleScene::PhotoHalf TitleScene::LEFT_HALF{
    .pivot = {74, 26}, .place = {118, 298}, .inWholePhoto = {70, 8}, .turn = 8.97, .tornShadowAngle = 39};
const TitleScene::PhotoHalf TitleScene::RIGHT_HALF{
    .pivot = {87, 24}, .place = {790, 288}, .inWholePhoto = {218, 12}, .turn = -4.95, .tornShadowAngle = 146};

// The fraction is dropped before the subtraction: at a scale of 1, a frame bottom of 640.7 puts
// the band at 640 - 261 = 379.
double TitleScene::bandTop(const Rect& centreFrame)
{
    return truncate(centreFrame.bottom()) - scaled(BAND_ABOVE_FRAME_BOTTOM);
}

void TitleScene::buildInterface()
{
    VTView::buildInterface();
    _buildings = addCentred(Welcome::BUILDINGS, BUILDINGS_TOP);
    _gameTitle = addCentred(Welcome::GAME_TITLE, GAME_TITLE_TOP);
    _brotherLeft = addChild(makePivoted(Welcome::BROTHER_LEFT, LEFT_BROTHER.pivot, LEFT_BROTHER.place));
    _brotherRight = addChild(makePivoted(Welcome::BROTHER_RIGHT, RIGHT_BROTHER.pivot, RIGHT_BROTHER.place));
    // The band is added after the buildings and the brothers, so it covers their lower parts and
    // they come up from behind it.
    buildBand();
    _photoWhole = addCentred(Welcome::PHOTO_WHOLE, WHOLE_PHOTO_TOP);
    _talvixCTA = addChild(makePivoted(CommonImages::TALVIX_CTA, {}, TITLE_BROADCASTER_PLACE));
    // The halves get no parent yet. The position set here is their final one, which tearOff reads
    // before it lays them over the whole photograph.
    _photoLeft = makePivoted(Welcome::PHOTO_LEFT, LEFT_HALF.pivot, LEFT_HALF.place);
    _photoRight = makePivoted(Welcome::PHOTO_RIGHT, RIGHT_HALF.pivot, RIGHT_HALF.place);
    for (const auto& photo : {_photoWhole, _photoLeft, _photoRight})
        photo->setShadow(PHOTO_SHADOW);
}

void TitleScene::buildBand()
{
    const double width = stageWidth();
    const double height = stageHeight() - scaled(SKY_HEIGHT);
    const BitmapPtr art = Art::bitmap(Welcome::BOTTOM_BACKGROUND);
    // Negative when the stage is narrower than the art: 1000 against 1400 gives -200, which keeps
    // the middle of the art in the middle of the stage.
    const double left = halve(width - art->width());

    _bottomBucket = addChild(make<Sprite>());
    _bottomBucket->graphics().drawRect({0, 0, width, height}, Fill::picture(art, {left, 0}));
    _bottomBucket->setY(bandTop(centreFrame()));

    _arrow = _bottomBucket->addChild(Art::picture(Welcome::ARROW));
    // The band stands at x 0, so the frame's x serves unchanged, but the height counts from the
    // band's own top and takes no frame offset.
    _arrow->setPosition(inFrame(ARROW_PLACE).x, scaled(ARROW_PLACE.y));
}

std::shared_ptr<KelpBitmap> TitleScene::makePivoted(std::string_view name, Point pivot, Point place) const
{
    auto picture = Art::picture(name, pivot);
    picture->setPosition(inFrame(place));
    return picture;
}

std::shared_ptr<KelpBitmap> TitleScene::addCentred(std::string_view name, double top)
{
    auto picture = addChild(Art::picture(name));
    Layout::centreAcross(*picture, stageWidth());
    picture->setY(centreFrame().y + scaled(top));
    return picture;
}

Point TitleScene::inFrame(Point place) const
{
    return {centreFrame().x + scaled(place.x), centreFrame().y + scaled(place.y)};
}

// The numbers of the moves below are a score: when each starts, and how long it takes.

void TitleScene::enter(Timeline& entry)
{
    const double bottom = stageHeight();
    entry.insert(0, *_bottomBucket, 0.3).from(Y, bottom);
    entry.insert(0.2, *_buildings, 0.3).from(Y, bottom).ease(Ease::backOut);
    raiseBrother(entry, *_brotherLeft, LEFT_BROTHER);
    raiseBrother(entry, *_brotherRight, RIGHT_BROTHER);

    // The halves take their places from the whole photograph, so they come before it is moved out of sight.
    tearOff(entry, *_photoLeft, LEFT_HALF);
    tearOff(entry, *_photoRight, RIGHT_HALF);
    entry.insert(0.3, *_photoWhole, 0.4).from(Y, -_photoWhole->height()).ease(Ease::backOut);
    // The exchange falls between the end of the drop at 0.7 and the start of the tear at 1.25,
    // while the photograph hangs still.
    entry.insertCall(1.0, guarded([this] { swapPhoto(); }));

    entry.insert(1.25, *_arrow, 0.4).from(Y, _arrow->y() - scaled(ARROW_DROP)).ease(Ease::quadIn);
    entry.insert(1.3, *_arrow, 0.2).from(AUTO_ALPHA, 0).ease(Ease::quadIn);
    entry.insert(1.7, *_gameTitle, 0.3).from(Y, -_gameTitle->height()).ease(Ease::backOut);
    entry.insert(2.0, *_talvixCTA, 0.4).from(Y, bottom).ease(Ease::backInOut);
}

void TitleScene::leave(Timeline& exit) const
{
    const double bottom = stageHeight();
    // The band has no exit move and stays where it is. The whole photograph has none either, since
    // swapPhoto has taken it off the stage.
    flingAway(exit, *_photoLeft, -scaled(PHOTO_HALF_REACH), -PHOTO_HALF_SPIN);
    flingAway(exit, *_photoRight, stageWidth() + scaled(PHOTO_HALF_REACH), PHOTO_HALF_SPIN);
    exit.insert(0.3, *_arrow, 0.4).to(AUTO_ALPHA, 0);
    lowerBrother(exit, *_brotherRight, RIGHT_BROTHER);
    lowerBrother(exit, *_brotherLeft, LEFT_BROTHER);
    exit.insert(0.8, *_buildings, 0.5).to(Y, bottom).ease(Ease::backIn);
    exit.insert(1.0, *_gameTitle, 0.4).to(Y, bottom);
    exit.insert(1.1, *_talvixCTA, 0.2).to(Y, bottom);
}

void TitleScene::raiseBrother(Timeline& entry, KelpBitmap& picture, const Brother& brother) const
{
    // The Y of a picture is that of its pivot, so the pivot's own height is added to bring the top
    // edge below the stage. At a scale of 1 the left brother starts 10 + 146 = 156 below the
    // stage's bottom edge.
    const double hidden = stageHeight() + BROTHER_HIDING_DEPTH + scaled(brother.pivot.y);
    entry.insert(brother.risesAt, picture, 0.3).from(Y, hidden).ease(Ease::backOut);
    entry.insert(brother.risesAt + 0.05, picture, 0.3).from(ROTATION, brother.lean);
}

void TitleScene::lowerBrother(Timeline& exit, KelpBitmap& picture, const Brother& brother) const
{
    const double hidden = stageHeight() + scaled(brother.pivot.y);
    exit.insert(brother.sinksAt, picture, 0.5).to(Y, hidden).to(ROTATION, brother.lean).ease(Ease::backIn);
}

void TitleScene::swapPhoto()
{
    _photoWhole->removeFromParent();
    addChild(_photoLeft);
    addChild(_photoRight);
}

void TitleScene::tearOff(Timeline& entry, KelpBitmap& picture, const PhotoHalf& half) const
{
    // At a scale of 1, with the whole photograph at (400, 70), the left half's pivot starts at
    // (470, 78) and the right one's at (618, 82).
    const Point start = _photoWhole->position() + half.inWholePhoto * appScale();
    // Must be read before the next line overwrites it, or the half would have no place to travel
    // to.
    const Point rest = picture.position();
    picture.setPosition(start);
    picture.setRotation(half.turn);
    // In each curveTo the first value bends the path and the second ends it. Bending towards the
    // resting x at the starting height makes the half swing outwards first and then fall.
    entry.insert(1.25, picture, 0.4)
        .curveTo(X, rest.x, rest.x)
        .curveTo(Y, start.y, rest.y)
        .to(ROTATION, 0)
        .to(SHADOW_DISTANCE, TORN_SHADOW_DISTANCE)
        .to(SHADOW_ANGLE, half.tornShadowAngle)
        .ease(Ease::quadIn);
}

void TitleScene::flingAway(Timeline& exit, KelpBitmap& picture, double x, double turn) const
{
    const double top = centreFrame().y;
    // Here the bend lies straight above the half, at the top of the frame, so it lifts before it
    // flies out sideways.
    exit.insert(0.2, picture, 0.5)
        .curveTo(X, picture.x(), x)
        .curveTo(Y, top, top)
        .to(ROTATION, turn)
        .ease(Ease::quadIn);
}

} // namespace vt
