/*
 * Plays sprite sheet actions by drawing one texture at a time into the figure's own graphics.
 * play() either begins an action at once or queues it, and step(), run on each frame event,
 * advances the picture and takes up the queued action when the loop returns to its first frame.
 */
#include "game/actors/Character.h"

#include "game/assets/GameAssets.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"

namespace vt {

namespace {

constexpr double FRAME_MILLISECONDS = 33;

} // namespace

Character::Character(std::string_view sheet, AnimationOffsets offsets)
    : _sheet(sheet)
    , _atlas(GameAssets::instance().getSpritesheet(sheet))
    , _offsets(std::move(offsets))
{
}

void Character::release()
{
    stop();
    VTGameUI::release();
}

void Character::play(std::string_view action, Interrupt interrupt)
{
    if (!action.empty() && action != _action) {
        if (interrupt == Interrupt::Now)
            begin(std::string(action));
        else
            _nextAction = action;
    }
    resume();
}

void Character::resume()
{
    if (_frameEvents)
        return;
    // A full count makes the next step advance at once. Resetting the time as well keeps the
    // length of the stop from being counted.
    _timeCounter = FRAME_MILLISECONDS;
    _lastFrameTime = Runtime::current().now();
    _frameEvents = Runtime::current().frameEvent().listen([this] { step(); });
}

void Character::begin(std::string action)
{
    std::vector<Texture> frames = _atlas->textures(action);
    // Nothing has been changed yet, so the current action simply carries on.
    if (frames.empty()) {
        Log::warning(_sheet + " has no frames for the action " + action, this);
        return;
    }

    _action = std::move(action);
    _nextAction.clear();
    _timeCounter = FRAME_MILLISECONDS;

    const auto offset = _offsets.find(_action);
    _frameTopLeft = standingTopLeft(frames.front(), offset == _offsets.end() ? Point{} : offset->second * density());
    _frames = std::move(frames);
    showFrame(0);
}

void Character::step()
{
    const double now = Runtime::current().now();
    _timeCounter += now - std::exchange(_lastFrameTime, now);
    if (_timeCounter < FRAME_MILLISECONDS || _frames.empty())
        return;

    // The remainder is kept to hold the average rate: a count of 50 leaves 17, and another 17 ms
    // makes 34, enough for the next picture. One step advances by one picture at most.
    _timeCounter -= FRAME_MILLISECONDS;
    showFrame((_frame + 1) % static_cast<int>(_frames.size()));
    if (_frame == 0 && !_nextAction.empty())
        begin(std::exchange(_nextAction, {}));
}

void Character::showFrame(int frame)
{
    _frame = frame;
    showPicture(_frames[frame], _frameTopLeft);
}

} // namespace vt
