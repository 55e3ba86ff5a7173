/*
 * Holds the look and the moves shared by screens made of a header above a body. The panels are
 * built empty: riseFromTitleBand() fills them itself, while a screen with another entry calls
 * fillPanels() when it wants them seen. The entries animate towards the places where nodes already
 * stand, so the layout has to be finished first. Both exits stop presses before they move
 * anything, and return a time for the successor.
 */
#include "screens/views/PanelView.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/CommonImages.h"
#include "core/mediators/VTMediator.h"
#include "platform/base/Numbers.h"
#include "screens/views/TitleScene.h"

namespace vt {

namespace {

/// Below the top of the centre frame.
constexpr double HEADER_BOTTOM = 100;
constexpr double SCREEN_TITLE_TOP = 6;
constexpr double SCREEN_TITLE_SIZE = 67;

/// From the centre frame's right edge, and from the body's top.
constexpr double BROADCASTER_INSET = 194;
constexpr double BROADCASTER_TOP = 386;

constexpr double PANEL_RISE_TIME = 0.4;
constexpr double BODY_RISE_START = 0.05;
constexpr double HEADER_RISE_START = 0.15;
constexpr double SKY_COVERED_TIME = 0.5;

constexpr double HEADER_CURTAIN_TIME = 0.5;
constexpr double BODY_CURTAIN_TIME = 0.6;
constexpr double CURTAIN_OPENING_DELAY = 0.3;
constexpr double CURTAIN_EXIT_TIME = 0.7;

constexpr double CONTENT_SLIDE_TIME = 0.4;
// Leaves 0.1 after the slide of 0.4. SelectLevelView tells its predecessor by such times, so this
// has to stay within its limit of 0.7 for the intro.
constexpr double SLIDE_EXIT_TIME = 0.5;

} // namespace

void PanelView::buildPanels(const std::string& title)
{
    _header = addChild(make<Sprite>());
    _titleLabel = _header->addChild(Labels::heading(title, SCREEN_TITLE_SIZE));
    placeInFrame(*_titleLabel, SCREEN_TITLE_TOP);

    _body = addChild(make<Sprite>());
    _body->setY(headerHeight());
}

void PanelView::fillPanels()
{
    const double width = stageWidth();
    const BitmapPtr header = Art::bitmap(CommonImages::HEADER);
    const BitmapPtr body = Art::bitmap(CommonImages::BODY);
    // Negative when the art is wider than the stage: 1200 on a stage of 1000 starts at -100, which
    // crops both sides alike.
    const auto left = [&](const Bitmap& art) -> double { return halve(width - art.width()); };
    // The header art is aligned to the panel's bottom and the body art to its top, so the two
    // pictures meet at the seam whatever the header's height.
    _header->graphics().drawRect({0, 0, width, headerHeight()},
                                 Fill::picture(header, {left(*header), headerHeight() - header->height()}));
    _body->graphics().drawRect({0, 0, width, bodyHeight()}, Fill::picture(body, {left(*body), 0}));
}

std::shared_ptr<KelpBitmap> PanelView::addPaths()
{
    auto paths = _body->addChild(Art::picture(CommonImages::PATHS));
    Layout::centreAcross(*paths, stageWidth());
    paths->setAutoAlpha(0);
    return paths;
}

std::shared_ptr<KelpBitmap> PanelView::addBroadcaster()
{
    auto picture = _body->addChild(Art::picture(CommonImages::TALVIX_CTA));
    picture->setPosition(centreFrame().right() - scaled(BROADCASTER_INSET), scaled(BROADCASTER_TOP));
    return picture;
}

Timeline PanelView::riseFromTitleBand(double delay, Node& paths)
{
    fillPanels();
    // Hidden through the delay, then shown by the timeline's first call.
    _body->setVisible(false);

    Timeline entry = _tweens.timeline();
    entry.delay(delay);
    entry.insertCall(0, [this] { _body->setVisible(true); });
    entry.insert(BODY_RISE_START, *_body, PANEL_RISE_TIME).from(Y, TitleScene::bandTop(centreFrame()));
    entry.insert(BODY_RISE_START, paths, PANEL_RISE_TIME).to(AUTO_ALPHA, 1);
    entry.insert(HEADER_RISE_START, *_header, PANEL_RISE_TIME).from(Y, stageHeight());
    // The header arrives only at 0.55, so for the last 0.05 the screen itself carries a copy of
    // the header's drawing, already at its resting place.
    entry.insertCall(SKY_COVERED_TIME, [this] {
        VTMediator::stopBackgroundAnimation();
        // The header has a few pixels still to go, and nothing is left behind it.
        graphics() = _header->graphics();
    });
    // By now the header has reached its place and the copy behind it is no longer needed.
    entry.insertCall(HEADER_RISE_START + PANEL_RISE_TIME, [this] { graphics().clear(); });
    return entry;
}

TweenBuilder<Node> PanelView::raiseContent(Timeline& timeline, double time, Node& content, double duration) const
{
    // The content is a child of the body, so the body's height is the bottom edge in its
    // coordinates.
    return timeline.insert(time, content, duration).from(Y, bodyHeight());
}

void PanelView::closeCurtain()
{
    _tweens.tween(*_header, HEADER_CURTAIN_TIME).from(Y, -headerHeight());
    _tweens.tween(*_body, BODY_CURTAIN_TIME).from(Y, stageHeight());
}

double PanelView::openCurtain()
{
    beginToLeave();
    _tweens.tween(*_header, HEADER_CURTAIN_TIME).to(Y, -headerHeight()).delay(CURTAIN_OPENING_DELAY);
    _tweens.tween(*_body, BODY_CURTAIN_TIME).to(Y, stageHeight()).delay(CURTAIN_OPENING_DELAY);
    return CURTAIN_EXIT_TIME;
}

void PanelView::slideIn(Nodes content)
{
    // On a stage 1000 wide, a node resting at 50 starts at 1050; slideOut() would take it on to
    // -950.
    for (Node* node : content)
        _tweens.tween(*node, CONTENT_SLIDE_TIME).from(X, node->x() + stageWidth());
}

double PanelView::slideOut(Nodes content)
{
    beginToLeave();
    for (Node* node : content)
        _tweens.tween(*node, CONTENT_SLIDE_TIME).by(X, -stageWidth());
    return SLIDE_EXIT_TIME;
}

double PanelView::headerHeight() const
{
    // Measured from the top of the stage, so the header also fills the space above the centre
    // frame.
    return centreFrame().y + scaled(HEADER_BOTTOM);
}

} // namespace vt
