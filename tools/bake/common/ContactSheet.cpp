/*
 * Collects labelled pictures into rows and paints them on one page when it is written. Each
 * picture gets its place in its row as it is added, while the vertical places follow only at the
 * end, since a row's height depends on its tallest picture. Measuring and painting both use the
 * same row height, so the two must stay in step.
 */
#include "bake/common/ContactSheet.h"

#include "bake/common/Png.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vt::bake {

namespace {

constexpr double SHEET_GAP = 10;
constexpr double TITLE_SIZE = 20;
constexpr double LABEL_SIZE = 13;
// Middle tones, on which both white rims and dark outlines show.
constexpr Colour SHEET_COLOUR = Colour::rgb(0xB9C0BD);
constexpr Colour CELL_COLOUR = Colour::rgb(0xCBD0CB);
constexpr Colour SHEET_INK = Colour::rgb(0x2E2825);

} // namespace

double ContactSheet::Row::height() const
{
    // A titled row with a picture 100 high takes 20 + 10 + 100 + 13 + 10 = 153.
    return (title.empty() ? 0 : TITLE_SIZE + SHEET_GAP) + pictureHeight + LABEL_SIZE + SHEET_GAP;
}

void ContactSheet::Row::draw(Canvas& page, double top) const
{
    page.write(title, {SHEET_GAP, top + TITLE_SIZE}, TITLE_SIZE, SHEET_INK);
    // Pictures of different heights stand on this common lower edge, with the labels just beneath.
    // For top = 10 and a height of 153 it lies at 140.
    const double shelf = top + height() - LABEL_SIZE - SHEET_GAP;
    for (const Cell& cell : cells) {
        const double pictureWidth = cell.picture.width();
        const Rect box{cell.x, shelf - cell.picture.height(), pictureWidth, static_cast<double>(cell.picture.height())};
        page.fill(box, CELL_COLOUR);
        page.draw(cell.picture, box.topLeft());
        page.write(cell.label, {cell.x, shelf + LABEL_SIZE}, LABEL_SIZE, SHEET_INK);
    }
}

ContactSheet::ContactSheet(int width)
    : _width(width)
{
}

void ContactSheet::addHeading(const std::string& title)
{
    _rows.emplace_back().title = title;
}

void ContactSheet::add(const std::string& label, Canvas picture)
{
    // Rounding the label's width up keeps all x positions whole, so that pictures are not blurred
    // across pixels.
    const double cellWidth = std::max<double>(picture.width(), std::ceil(_ruler.widthOf(label, LABEL_SIZE)));
    // A row without cells takes any picture, however wide, so a heading is never parted from its
    // first picture. The two gaps are the one before the cell and the page's right margin.
    if (_rows.empty() || (!_rows.back().cells.empty() && _rows.back().width + cellWidth + 2 * SHEET_GAP > _width))
        _rows.emplace_back();
    Row& row = _rows.back();
    row.pictureHeight = std::max<double>(row.pictureHeight, picture.height());
    row.cells.push_back({label, std::move(picture), row.width + SHEET_GAP});
    row.width += SHEET_GAP + cellWidth;
}

void ContactSheet::write(Task& task, const std::string& name) const
{
    Point size{SHEET_GAP, SHEET_GAP};
    // The page is as wide as its widest row, so it can be narrower than _width, or wider if a
    // single picture is.
    for (const Row& row : _rows)
        size = {std::max(size.x, row.width + SHEET_GAP), size.y + row.height()};

    Canvas page(roundToInt(size.x), roundToInt(size.y));
    page.fill(SHEET_COLOUR);
    double top = SHEET_GAP;
    for (const Row& row : _rows) {
        row.draw(page, top);
        top += row.height();
    }
    writePng(task, page, GALLERY / (name + ".png"), PngColours::All);
}

} // namespace vt::bake
