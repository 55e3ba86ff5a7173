/*
 * Draws a stage's card in one of two states. The padlock is drawn on the card itself, the open
 * picture on a button that also carries the number, and each state removes or hides the other's
 * drawing. Call lock() or unlock() before rendering, because the number is centred over what they
 * have drawn.
 */
#include "controls/pages/LevelButton.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/LevelImages.h"
#include "core/model/VTStage.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr Point CARD_PLAY{20, 214};
constexpr double CARD_PLAY_WIDTH = 160;
constexpr double CARD_PICTURE_RADIUS = 96;
constexpr double CARD_NUMBER_SIZE = 100;
constexpr double CARD_NUMBER_Y = 37;
constexpr double CARD_NUMBER_SHADOW = 4;
constexpr double CARD_NUMBER_SHADOW_ALPHA = 0.6;

} // namespace

void LevelButton::buildInterface()
{
    VTUI::buildInterface();
    _startButton = addChild(TextButton::titled<GreenButton>(Labels::copy("Common", "Play"), CARD_PLAY_WIDTH));
    Layout::place(*_startButton, CARD_PLAY.x, CARD_PLAY.y);

    const auto number = Labels::line("", CARD_NUMBER_SIZE, Palette::WHITE);
    number->setShadow(DropShadow{
        .distance = CARD_NUMBER_SHADOW * appScale(), .color = Palette::INK, .alpha = CARD_NUMBER_SHADOW_ALPHA});
    _levelButton = addChild(make<SimpleButton>());
    _levelButton->setTitleLabel(number);
    _levelButton->setVisible(false);

    // Gives a new card a size before either state is drawn: LevelPage uses the card's height to
    // place it.
    graphics().drawBitmap(Art::bitmap(LevelImages::STAGE_FRAME));
}

void LevelButton::lock()
{
    graphics().clear();
    graphics().drawBitmap(Art::bitmap(LevelImages::LOCKED));
    // The number is this button's title, so it disappears along with the picture. The Play button
    // stays in view but is disabled.
    _levelButton->setVisible(false);
    _startButton->setEnabled(false);
}

void LevelButton::unlock(std::string_view imageName)
{
    const BitmapPtr picture = Art::bitmap(imageName);
    const BitmapPtr frame = Art::bitmap(LevelImages::STAGE_FRAME);
    const double middle = frame->width() / 2.0;
    // Centres the picture on the circle, whose centre is half the frame's width both across and
    // down; hence the width in both lines. With a frame 200 wide, a picture of 240 by 220 starts
    // at (-20, -10).
    const Point origin{static_cast<double>(halve(frame->width() - picture->width())),
                       static_cast<double>(halve(frame->width() - picture->height()))};

    Graphics& face = _levelButton->graphics();
    face.clear();
    face.drawCircle({middle, middle}, CARD_PICTURE_RADIUS * appScale(), Fill::picture(picture, origin));
    // Drawn after the picture so that the frame lies over the circle's edge.
    face.drawBitmap(frame);

    graphics().clear();
    _levelButton->setVisible(true);
    _startButton->setEnabled(true);
}

void LevelButton::updateProperties()
{
    const auto* stage = dataAs<VTStage>();
    _levelButton->setTitle(stage ? std::to_string(stage->index + 1) : "");
    // A card that has never been open has nothing on its button, so the width is taken over both
    // drawings.
    const double faceWidth = graphics().bounds().united(_levelButton->graphics().bounds()).width;
    Layout::placeCentred(*_levelButton->titleLabel(), faceWidth, CARD_NUMBER_Y);
}

} // namespace vt
