#include "game/actors/Character.h"

#include "game/assets/GameAssets.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/FrameSequence.h"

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
    _timeCounter = FRAME_MILLISECONDS;
    _lastFrameTime = Runtime::current().now();
    _frameEvents = Runtime::current().frameEvent().listen([this] { step(); });
}

int Character::currentFrame() const
{
    return _clip ? _clip->currentFrame() : 0;
}

void Character::begin(std::string action)
{
    std::vector<Texture> frames = _atlas->textures(action);
    if (frames.empty()) {
        Log::warning(_sheet + " has no frames for the action " + action, this);
        return;
    }

    _action = std::move(action);
    _nextAction.clear();
    _timeCounter = FRAME_MILLISECONDS;

    const auto offset = _offsets.find(_action);
    removeChild(_clip);
    _clip = addChild(make<FrameSequence>(std::move(frames)));
    standOnOrigin(*_clip, offset == _offsets.end() ? Point{} : offset->second * density());
}

void Character::step()
{
    const double now = Runtime::current().now();
    _timeCounter += now - std::exchange(_lastFrameTime, now);
    if (_timeCounter < FRAME_MILLISECONDS || !_clip)
        return;

    _timeCounter -= FRAME_MILLISECONDS;
    _clip->setCurrentFrame((currentFrame() + 1) % _clip->numFrames());
    if (currentFrame() == 0 && !_nextAction.empty())
        begin(std::exchange(_nextAction, {}));
}

} // namespace vt
