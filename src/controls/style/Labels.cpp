/*
 * Builds the application's text fields, turning reference sizes into pixels on the way. Each new
 * field comes from the mediator through labelOf(): line() and column() call it directly, message()
 * and paragraph() go through wrapped(), and heading() starts from line(). embossed() and tight()
 * change the label they are given and hand the same one back, so they can be nested in either
 * order.
 */
#include "controls/style/Labels.h"

#include "core/assets/Fink.h"
#include "core/assets/HelveticaRounded.h"
#include "core/ui/AppMetrics.h"
#include "kelp/mvc/mediators/KelpMediator.h"

#include <algorithm>

namespace vt::Labels {

namespace {

constexpr double EMBOSS_DEPTH = 2;

Label labelOf(std::string text, std::string_view font, double size, Color color, TextAlign align, bool wraps)
{
    Label label = KelpMediator::sharedMediator().getLabel(font, size * AppMetrics::appScale(), color, align, wraps);
    label->setText(std::move(text));
    return label;
}

Label wrapped(std::string text, std::string_view font, double size, Color color, TextAlign align, double width)
{
    Label label = labelOf(std::move(text), font, size, color, align, true);
    label->setWidth(AppMetrics::scaled(width));
    label->setAutoSize(TextField::AutoSize::Left);
    return label;
}

} // namespace

std::string copy(std::string_view group, std::string_view id)
{
    return KelpMediator::sharedMediator().getCopy(group, id);
}

Label line(std::string text, double size, Color color)
{
    return labelOf(std::move(text), Fink::HEAVY, size, color, TextAlign::Left, false);
}

Label column(std::string text, double size, Color color, double width, TextAlign align)
{
    Label label = labelOf(std::move(text), Fink::HEAVY, size, color, align, false);
    // Auto-sizing is off so that the box keeps the given width; a box that fitted its text would
    // leave `align` no room to act.
    label->setAutoSize(TextField::AutoSize::None);
    label->setWidth(AppMetrics::scaled(width));
    return label;
}

Label heading(std::string text, double size)
{
    return embossed(tight(line(std::move(text), size, Palette::ORANGE)));
}

Label message(std::string text, double size, double width)
{
    return embossed(wrapped(std::move(text), Fink::HEAVY, size, Palette::BROWN, TextAlign::Center, width));
}

Label paragraph(std::string text, double size, double width, TextAlign align)
{
    return wrapped(std::move(text), HelveticaRounded::BOLD, size, Palette::DARK_BROWN, align, width);
}

Label embossed(Label label)
{
    // The depth follows the scale: 2 pixels at scale 1, 1 pixel at scale 0.5.
    label->setShadow(DropShadow{.distance = EMBOSS_DEPTH * AppMetrics::appScale(), .color = Palette::WHITE});
    return label;
}

Label tight(Label label)
{
    // On a small screen a whole pixel would run the letters together.
    label->setLetterSpacing(-std::min(1.0, AppMetrics::appScale()));
    return label;
}

void shrinkToFit(TextField& label, double size, double width)
{
    // Starts from the full size each time, so a label once shrunk for a long text grows back for a
    // shorter one.
    TextFormat format = label.format();
    format.size = size * AppMetrics::appScale();
    label.setFormat(format);

    const double room = AppMetrics::scaled(width) - 2 * TextField::GUTTER;
    if (label.textWidth() > room) {
        // Takes the text's width to grow in proportion to its size. With room for 96 pixels, a
        // text 120 wide at size 20 is set at 20 * 96 / 120 = 16.
        format.size *= room / label.textWidth();
        label.setFormat(std::move(format));
    }
}

} // namespace vt::Labels
