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
    for (int move = 0; move < MOVES_OF_A_SWIPE; ++move)
        touch(PointerInput::Phase::Move, direction);
    if (direction == Cell{})
        touch(PointerInput::Phase::Up, {});
}

void Hands::touch(PointerInput::Phase phase, Cell direction)
{
    const Point rest{_host.window().stageWidth() / 4.0, _host.window().stageHeight() / 2.0};
    give(PointerInput{phase, rest + Point{direction.column * THUMB_TRAVEL, direction.row * THUMB_TRAVEL}, true});
}

void Hands::give(const Input& input)
{
    _host.window().push(input);
    onInput(input);
}

} // namespace vt::test
