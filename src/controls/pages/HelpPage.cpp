/*
 * Lays out a help record's title, picture and text in the arrangement that the record names. One
 * page object is refilled for record after record, so each update first puts the text back to its
 * side-by-side style and then lets the arrangement change it. Positions come last, since they
 * depend on the measured picture and text.
 */
#include "controls/pages/HelpPage.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"

namespace vt {

namespace {

constexpr Size HELP_PAGE_SIZE{750, 300};
constexpr double HELP_TITLE_SIZE = 47;
constexpr Point HELP_TITLE{285, 10};
constexpr double BODY_HEIGHT = 200;

// A picture beside the text.
constexpr double SIDE_GAP = 20;
constexpr double SIDE_BODY_SIZE = 22;
constexpr double SIDE_BODY_WIDTH = 480;
constexpr double SIDE_BODY_Y = 100;

// A picture above the text.
constexpr double STACKED_TITLE_X = 240;
constexpr double STACKED_IMAGE_Y = 87;
constexpr double STACKED_GAP = 30;
constexpr double STACKED_BODY_SIZE = 19;
constexpr double STACKED_BODY_WIDTH = 694;

constexpr double LONE_IMAGE_Y = -10;

} // namespace

double HelpPage::width() const
{
    return scaled(HELP_PAGE_SIZE.width);
}

double HelpPage::height() const
{
    return scaled(HELP_PAGE_SIZE.height);
}

void HelpPage::buildInterface()
{
    VTUI::buildInterface();
    _image = addChild(make<KelpBitmap>());
    _titleLabel = addChild(Labels::heading("", HELP_TITLE_SIZE));
    _bodyLabel = addChild(Labels::paragraph("", SIDE_BODY_SIZE, SIDE_BODY_WIDTH, TextAlign::Left));
    Layout::place(*_titleLabel, HELP_TITLE.x, HELP_TITLE.y);
}

void HelpPage::updateProperties()
{
    const auto* record = dataAs<VTHelpPage>();
    // Without a record a default one stands in, so the last page's title, text and picture are
    // replaced rather than left standing.
    const VTHelpPage page = record ? *record : VTHelpPage();

    _titleLabel->setText(page.title);
    _bodyLabel->setText(page.body);
    // The stacked and right-hand arrangements restyle the text and the others don't, so the style
    // is reset here for every page.
    styleBody(SIDE_BODY_SIZE, SIDE_BODY_WIDTH, TextAlign::Left);
    _image->setBitmapData(record ? Art::bitmap(page.image) : nullptr);
    _image->setContentOffset(page.imageOffset.scale(appScale()));
    // Must come before arrange(), which reads the picture's width and height.
    _image->render();
    arrange(page.layout);
}

// Every branch sets the title's x, because the stacked arrangement moves it away from its usual
// place. A name that matches no branch moves nothing.
void HelpPage::arrange(std::string_view layout)
{
    const int gap = scaled(SIDE_GAP);
    if (layout == VTHelpPage::LAYOUT_VERTIAL) {
        _titleLabel->setX(scaled(STACKED_TITLE_X));
        Layout::placeCentred(*_image, width(), STACKED_IMAGE_Y);
        styleBody(STACKED_BODY_SIZE, STACKED_BODY_WIDTH, TextAlign::Center);
        Layout::centreAcross(*_bodyLabel, width());
        // The text hangs below the picture, however tall that is, so the picture has to be placed
        // first.
        _bodyLabel->setY(_image->y() + _image->height() + scaled(STACKED_GAP));
    } else if (layout == VTHelpPage::LAYOUT_HORIZONTAL_LEFT) {
        _titleLabel->setX(scaled(HELP_TITLE.x));
        _image->setX(gap);
        Layout::centreDown(*_image, height());
        // At scale 1 a picture 200 wide puts the text at 20 + 200 + 20 = 240, and its 480 units
        // then end at 720 on a page of 750.
        _bodyLabel->setPosition(gap + _image->width() + gap, scaled(SIDE_BODY_Y));
    } else if (layout == VTHelpPage::LAYOUT_HORIZONTAL_RIGHT) {
        _titleLabel->setX(scaled(HELP_TITLE.x));
        styleBody(SIDE_BODY_SIZE, SIDE_BODY_WIDTH, TextAlign::Right);
        _bodyLabel->setPosition(gap, scaled(SIDE_BODY_Y));
        // Here the text's width places the picture, so the text is styled first. At scale 1 the
        // picture starts at 20 + 480 + 20 = 520.
        _image->setX(gap + _bodyLabel->width() + gap);
        Layout::centreDown(*_image, height());
    } else if (layout == VTHelpPage::LAYOUT_CENTRE) {
        _titleLabel->setX(scaled(HELP_TITLE.x));
        Layout::placeCentred(*_image, width(), LONE_IMAGE_Y);
    }
}

void HelpPage::styleBody(double size, double width, TextAlign align)
{
    TextFormat format = _bodyLabel->format();
    format.size = size * appScale();
    format.align = align;
    _bodyLabel->setFormat(std::move(format));
    _bodyLabel->setWidth(scaled(width));
    // The clip is in the label's own coordinates and moves with it. Text that runs below
    // BODY_HEIGHT is cut off.
    _bodyLabel->setClipRect(Layout::scaledRect({0, 0, width, BODY_HEIGHT}));
}

} // namespace vt
