/*
 * Draws a level from its data alone onto a sheet with a margin round it. drawFloorPlan moves the
 * origin to the level's corner once, and from then on Draughtsman takes level coordinates
 * unchanged. Later shapes cover earlier ones, so the order runs from floors through grid and walls
 * to props, pickups and the goal. The shapes that Draughtsman traces in the sheet's cairo context
 * are filled or stroked at once, which leaves no path behind for the next.
 */
#include "bake/rooms/FloorPlan.h"

#include "platform/base/Strings.h"

#include <numbers>

namespace vt::bake {

namespace {

// Has to hold the grid's numbers, which are placed up to 50 units outside the level.
constexpr int PLAN_MARGIN = 70;
constexpr int GRID_STEP = 50;
constexpr double PLAN_LETTERING = 14;
constexpr double HEROINE_SIZE = 32;

constexpr Colour PAPER = Colour::rgb(0xFBF7EE);
constexpr Colour GRID = Colour::rgb(0x2E2825);
constexpr Colour FLOOR = Colour::rgb(0xA88F5C);
constexpr Colour WALL = Colour::rgb(0x4A4F5C);
constexpr Colour BLOCKER = Colour::rgb(0x9A5B22);
constexpr Colour TRIGGER = Colour::rgb(0x0080B0);
constexpr Colour ROUTE = Colour::rgb(0xD8342F);
constexpr Colour PICKUP = Colour::rgb(0x8E35B5);
constexpr Colour GOAL = Colour::rgb(0x2F8F3A);

std::string shortName(const std::string& linkage)
{
    // Each word is dropped once, wherever it stands, so "PropChair" and "ChairProp" both read
    // "Chair".
    return replaceFirst(replaceFirst(replaceFirst(linkage, "Spritesheet", ""), "Prop", ""), "Pickup", "");
}

// Borrows the sheet and its context, so it must not outlive the sheet.
class Draughtsman {
public:
    explicit Draughtsman(Canvas& sheet)
        : _sheet(sheet)
        , _context(sheet.context())
    {
    }

    // One loop serves both directions up to the longer side, and each drops out past its own end:
    // at 1100, a level of 1350 by 1050 still gets an upright line but no horizontal one. Lines at
    // multiples of 100 are darker and numbered; those between get an empty label.
    void grid(const LevelData& level)
    {
        for (int at = 0; at <= std::max(level.width, level.height); at += GRID_STEP) {
            const double line = at;
            const bool isNumbered = at % (2 * GRID_STEP) == 0;
            const Colour colour = GRID.withAlpha(isNumbered ? 0.22 : 0.08);
            const std::string number = isNumbered ? std::to_string(at) : "";
            if (at <= level.width) {
                _sheet.fill({line, 0, 1, static_cast<double>(level.height)}, colour);
                label(number, {line, -14}, GRID);
                label(number, {line, level.height + 50.0}, GRID);
            }
            if (at <= level.height) {
                _sheet.fill({0, line, static_cast<double>(level.width), 1}, colour);
                label(number, {-30, line + 5}, GRID);
            }
        }
    }

    void box(const Rect& area, const Colour& colour, double opacity)
    {
        _sheet.fill(area, colour.withAlpha(opacity));
        cairo_rectangle(_context, area.x, area.y, area.width, area.height);
        stroke(colour, 1.5);
    }

    void dot(Point centre, double radius, const Colour& colour)
    {
        cairo_arc(_context, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
        _sheet.setColour(colour);
        cairo_fill(_context);
    }

    // Centres the text sideways only; the y is handed on as it is.
    void label(const std::string& text, Point centre, const Colour& colour)
    {
        _sheet.write(text, centre - Point{_sheet.widthOf(text, PLAN_LETTERING) / 2, 0}, PLAN_LETTERING, colour);
    }

    // The legs are relative steps from the anchor, and closing the path adds the way back. The
    // first pass is a faint band twice the radius wide, so that it reaches one radius to either
    // side; the second is the solid line. Stroking consumes the path, so it is traced anew for
    // each pass.
    void route(const PropData& patrol)
    {
        for (const double width : {2.0 * patrol.radius, 3.0}) {
            cairo_move_to(_context, patrol.anchor.x, patrol.anchor.y);
            for (const Point leg : patrol.route)
                cairo_rel_line_to(_context, leg.x, leg.y);
            cairo_close_path(_context);
            stroke(ROUTE.withAlpha(width > 3 ? 0.16 : 1), width);
        }
    }

    void prop(const PropData& prop)
    {
        // A patrol keeps the route's colour even if it has a trigger too.
        const Colour& colour = prop.isPatrol() ? ROUTE : prop.trigger == Trigger::None ? BLOCKER : TRIGGER;
        if (prop.triggerArea)
            box(*prop.triggerArea, TRIGGER, 0.1);
        // The blocking rect is relative to the anchor and has to be moved there, while the trigger
        // area is already in level coordinates. Invisible props are filled more faintly.
        if (prop.kind.blockingRect)
            box(prop.kind.blockingRect->translated(prop.anchor), colour, prop.isVisible ? 0.35 : 0.12);
        dot(prop.anchor, 4, colour);
        label(shortName(prop.linkage), prop.anchor + Point{0, 18}, GRID);
        label(prop.interactionId, prop.anchor + Point{0, 32}, TRIGGER);
    }

private:
    void stroke(const Colour& colour, double width)
    {
        _sheet.setColour(colour);
        cairo_set_line_width(_context, width);
        cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(_context);
    }

    Canvas& _sheet;
    cairo_t* _context;
};

} // namespace

Canvas drawFloorPlan(const LevelData& level)
{
    Canvas sheet(level.width + 2 * PLAN_MARGIN, level.height + 2 * PLAN_MARGIN);
    sheet.fill(PAPER);
    // Written before the origin moves, so its place counts from the sheet's corner and falls into
    // the margin.
    sheet.write(level.logic, {PLAN_MARGIN, 28}, 22, GRID);
    cairo_translate(sheet.context(), PLAN_MARGIN, PLAN_MARGIN);

    Draughtsman draw(sheet);
    for (const FloorData& floor : level.floors) {
        draw.box(floor.area, FLOOR, 0.08);
        sheet.write(floor.linkage, floor.area.topLeft() + Point{4, PLAN_LETTERING}, PLAN_LETTERING, FLOOR);
    }
    draw.grid(level);
    for (const WallData& wall : level.walls)
        draw.box(wall.footprint(), WALL, 0.8);
    // A second pass, because a neighbouring wall's box could otherwise cover a label.
    for (const WallData& wall : level.walls)
        draw.label(wall.kind, wall.footprint().centre() + Point{0, 5}, PAPER);
    for (const PropData& prop : level.props) {
        if (prop.isPatrol())
            draw.route(prop);
        draw.prop(prop);
    }
    for (const PickupData& pickup : level.pickups) {
        draw.dot(pickup.anchor, 9, PICKUP);
        draw.label(shortName(pickup.linkage), pickup.anchor - Point{0, 13}, PICKUP);
    }
    draw.box(level.endArea, GOAL, 0.3);
    draw.label("finish", level.endArea.centre(), GRID);
    // The start is a point, so a box without size is grown around it.
    draw.box(Rect{level.start.x, level.start.y, 0, 0}.inflated(HEROINE_SIZE / 2), GOAL, 0.8);
    draw.label("start", level.start - Point{0, HEROINE_SIZE * 0.7}, GOAL);
    return sheet;
}

} // namespace vt::bake
