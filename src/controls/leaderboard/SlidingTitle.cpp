/*
 * Moves a live label and a bitmap of its former self by the same distance, so that the two names
 * seem to travel together.
 */
#include "controls/leaderboard/SlidingTitle.h"

#include "controls/style/Labels.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double STAGE_TITLE_SIZE = 32;
constexpr double TITLE_SLIDE_DISTANCE = 25;
constexpr double TITLE_SLIDE_TIME = 0.3;

} // namespace

void SlidingTitle::buildInterface()
{
    VTUI::buildInterface();
    _label = addChild(Labels::embossed(Labels::column("", STAGE_TITLE_SIZE, Palette::DARK_BROWN, COLUMN_WIDTH)));
    _label->setCenteredVertically(true);
    _outgoing = addChild(make<KelpBitmap>());
}

void SlidingTitle::setText(std::string text)
{
    _label->setText(std::move(text));
    Labels::shrinkToFit(*_label, STAGE_TITLE_SIZE, COLUMN_WIDTH);
}

void SlidingTitle::slideTo(std::string text, Direction direction)
{
    // Must be taken before the text changes, while the label still shows the old name.
    _outgoing->setBitmapData(Bitmap::snapshot(*_label, truncate(_label->width()), truncate(_label->height())));
    _outgoing->render();
    // An earlier slide leaves the picture shifted and faded out.
    _outgoing->setY(0);
    _outgoing->setAutoAlpha(1);

    // At scale 1, Down takes the old name from 0 to 25 and the new one from -25 to 0; Up swaps the
    // signs.
    const double distance = scaled(TITLE_SLIDE_DISTANCE) * (direction == Direction::Down ? 1 : -1);
    setText(std::move(text));
    _label->setY(-distance);
    _label->setAlpha(0);

    // Drops the tweens of an earlier slide before new ones drive the same properties.
    _tweens.release();
    _tweens.tween(*_outgoing, TITLE_SLIDE_TIME).to(Y, distance).to(AUTO_ALPHA, 0);
    _tweens.tween(*_label, TITLE_SLIDE_TIME).to(Y, 0).to(ALPHA, 1);
}

} // namespace vt
