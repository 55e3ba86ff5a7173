#include "walkthroughs/autopilot/Hands.h"

namespace vt::test {

namespace {

/// Beyond the joystick's ring at every scale.
constexpr double THUMB_TRAVEL = 130;

/// A touch with fewer moves than this would count as a tap.
constexpr int MOVES_OF_A_SWIPE = 4;

} // namespace

Hands::Hands(HeadlessHost& host)
    : _host(host)
{
}

void Hands::steer(Cell direction)
{
    if (direction == _direction)
        return;
    if (usesTouch()) {
        steerByTouch(direction);
    } else {
        steerAxis(_direction.column, direction.column, Key::Left, Key::Right);
        steerAxis(_direction.row, direction.row, Key::Up, Key::Down);
    }
    _direction = direction;
}

void Hands::pressAction()
{
    steer({});
    if (usesTouch())
        touch(PointerInput::Phase::Down, {});
    else
        give(KeyInput{Key::Space, true});
}

void Hands::releaseAction()
{
    if (usesTouch())
        touch(PointerInput::Phase::Up, {});
    else
        give(KeyInput{Key::Space, false});
}

void Hands::steerAxis(int from, int to, Key negative, Key positive)
{
    if (from != to && from != 0)
        give(KeyInput{from < 0 ? negative : positive, false});
    if (from != to && to != 0)
        give(KeyInput{to < 0 ? negative : positive, true});
}

void Hands::steerByTouch(Cell direction)
{
    if (_direction == Cell{})
        touch(PointerInput::Phase::Down, {});
    // Through points on the way, as a thumb slides: a browser passes on no move that stays in place.
    const Point from = thumbAt(_direction);
    const Point to = thumbAt(direction);
    for (int move = 1; move <= MOVES_OF_A_SWIPE; ++move)
        give(PointerInput{PointerInput::Phase::Move, from + (to - from) * (1.0 * move / MOVES_OF_A_SWIPE), true});
    if (direction == Cell{})
        touch(PointerInput::Phase::Up, {});
}

void Hands::touch(PointerInput::Phase phase, Cell direction)
{
    give(PointerInput{phase, thumbAt(direction), true});
}

Point Hands::thumbAt(Cell direction) const
{
    const Point rest{_host.window().stageWidth() / 4.0, _host.window().stageHeight() / 2.0};
    return rest + Point{direction.column * THUMB_TRAVEL, direction.row * THUMB_TRAVEL};
}

void Hands::give(const Input& input)
{
    _host.window().push(input);
    onInput(input);
}

} // namespace vt::test
